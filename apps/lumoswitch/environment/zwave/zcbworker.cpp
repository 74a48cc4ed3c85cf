#include "environment/zwave/zcbworker.h"

#include "core/log.h"
#include "input/serialport.h"

#include <array>

namespace {

constexpr int wakeUpPause = 250; // milliseconds
constexpr int firstGroup = 2;
constexpr int lastGroup = 64;

} // namespace

ZCBWorker::ZCBWorker(SerialPort &port, ZCBCommand command, bool wakeFirst, QObject *parent)
    : QThread(parent)
    , m_port(port)
    , m_command(std::move(command))
    , m_wakeFirst(wakeFirst)
{}

void ZCBWorker::cancel()
{
    m_cancelled = true;
    m_endOfPause.release();
}

void ZCBWorker::run()
{
    if (m_command.opensPort() && !connectTo(m_command.argument))
        return fail(ZCBStatusCode::IoError);
    if (!m_port.isOpen()) {
        LOG_DEBUG("ERROR: no connection present.");
        return fail(ZCBStatusCode::NoConnection);
    }
    if (m_wakeFirst || m_command.opensPort())
        performWakeup();

    const std::optional<QString> line = commandLine();
    if (!line)
        return fail(ZCBStatusCode::InvalidTargetGroup);

    QString answer;
    try {
        discardInput();
        if (!m_cancelled && !write(*line + '\n'))
            return fail(ZCBStatusCode::IoError);
        if (m_cancelled)
            return fail(ZCBStatusCode::Timeout);
        m_port.readUntil(answer, '\n');
    } catch (const std::exception &e) {
        LOG_DEBUG("ERROR: read failure: %s", e.what());
        return fail(ZCBStatusCode::IoError);
    }
    report(answer);
}

bool ZCBWorker::connectTo(const QString &portName)
{
    try {
        m_port.close();
        m_port.open(portName);
        m_port.configure({portName, 9600, 8, 0, 0});
        return true;
    } catch (const std::exception &e) {
        LOG_DEBUG("ERROR: got a failure: %s", e.what());
        return false;
    }
}

void ZCBWorker::performWakeup()
{
    bool written = false;
    try {
        written = m_port.write("\n", 1) == 1;
    } catch (const std::exception &) {
        // Reported below; if the port is broken, the command itself will find out.
    }
    if (!written)
        LOG_DEBUG("ERROR: failed to write wake up!");
    m_endOfPause.tryAcquire(1, wakeUpPause);
}

// An answer that came after its command's time-out would be taken for the answer to this one.
void ZCBWorker::discardInput()
{
    std::array<char, 4096> stale{};
    m_port.read(stale.data(), int(stale.size()), QDeadlineTimer(0));
}

std::optional<QString> ZCBWorker::commandLine() const
{
    const auto withGroup = [this](const char *word) {
        const std::optional<QString> group = getTargetGroup();
        return group ? std::optional<QString>(word + *group) : std::nullopt;
    };
    switch (m_command.type) {
    case ZCBCommandType::ConnectionTest:
    case ZCBCommandType::Connect:
        return "ID?";
    case ZCBCommandType::AddDevice:
        return withGroup("A_SET ");
    case ZCBCommandType::RemoveDevice:
        return withGroup("A_RESET ");
    case ZCBCommandType::Include:
    case ZCBCommandType::Exclude: // The box has one line for both.
        return "INCLUDE";
    case ZCBCommandType::Wakeup:
        return "WAKEUP";
    default:
        return m_command.argument;
    }
}

std::optional<QString> ZCBWorker::getTargetGroup() const
{
    bool isNumber = false;
    const int group = m_command.argument.toInt(&isNumber);
    if (!isNumber) {
        LOG_DEBUG("ERROR: %ls was not a valid targetGroup", qUtf16Printable(m_command.argument));
        return std::nullopt;
    }
    if (group < firstGroup || group > lastGroup) {
        LOG_DEBUG("ERROR: targetGroup %i was out of bounds. Valid numbers are 2-64, inclusive",
                  group);
        return std::nullopt;
    }
    return QString::asprintf("%02d", group);
}

bool ZCBWorker::write(const QString &line)
{
    const QByteArray bytes = line.toLatin1();
    try {
        const int written = m_port.write(bytes.constData(), bytes.size());
        if (written < bytes.size()) {
            LOG_DEBUG("ERROR: Failed to write. Was suposed to write %ls, with  %i characters, but "
                      "only wrote %i",
                      qUtf16Printable(line), bytes.size(), written);
            return false;
        }
    } catch (const std::exception &e) {
        // The line may have gone out all the same; the answer or the time-out will tell.
        LOG_DEBUG("ERROR: failed to write %ls reason: %s", qUtf16Printable(line), e.what());
    }
    return true;
}

void ZCBWorker::report(const QString &answer)
{
    if (m_command.opensPort())
        emit connectionTestResult(!answer.trimmed().isEmpty(), answer.chopped(1));
    else if (m_command.type == ZCBCommandType::Send)
        emit writeDone();
    else if (m_command.type == ZCBCommandType::AddDevice)
        emit addDeviceResult(answer);
    else
        emit commandSend(answer);
}
