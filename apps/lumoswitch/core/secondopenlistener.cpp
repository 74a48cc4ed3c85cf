#include "core/secondopenlistener.h"

#include "core/log.h"

#include <mutex>

namespace {

const char flagKey[] = "SorvaneSwitchSharedMemory";

enum class Flag : qint32 { Accepting, Requested, Refusing };

Flag &flagIn(QSharedMemory &memory)
{
    return *static_cast<Flag *>(memory.data());
}

Flag exchangeFlag(QSharedMemory &memory, Flag flag)
{
    const std::lock_guard lock(memory);
    return std::exchange(flagIn(memory), flag);
}

} // namespace

SecondOpenListener::SecondOpenListener(QObject *parent)
    : QObject(parent)
    , m_memory(flagKey)
{
    // On some systems the segment of a killed instance lives on, and is ours to take over.
    if (m_memory.create(sizeof(Flag))
        || (m_memory.error() == QSharedMemory::AlreadyExists && m_memory.attach()))
        exchangeFlag(m_memory, Flag::Accepting);
    else
        LOG_DEBUG("ERROR: could not create shared memory. Error: %i %ls", m_memory.error(),
                  qUtf16Printable(m_memory.errorString()));
}

void SecondOpenListener::checkMemory(bool allowFSOpen)
{
    if (!m_memory.isAttached())
        return;

    const Flag previous = exchangeFlag(m_memory, allowFSOpen ? Flag::Accepting : Flag::Refusing);
    if (previous == Flag::Requested && allowFSOpen)
        emit openFullScreen();
}

SecondOpenListener::Answer SecondOpenListener::requestFullScreen()
{
    QSharedMemory memory(flagKey);
    if (!memory.attach()) {
        log("debug", "Application::start",
            memory.error() == QSharedMemory::NotFound ? "ERROR: Shared memory did not exist"
                                                      : "ERROR: Some other error occured");
        return Answer::Unreachable;
    }

    const std::lock_guard lock(memory);
    Flag &flag = flagIn(memory);
    if (flag == Flag::Accepting)
        flag = Flag::Requested;
    return flag == Flag::Refusing ? Answer::Refused : Answer::Taken;
}
