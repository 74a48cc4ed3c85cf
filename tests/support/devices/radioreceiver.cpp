#include "support/devices/radioreceiver.h"

#include <QCoreApplication>
#include <QTimer>

#include <future>

namespace simulated {

class RadioReceiver::Device : public SerialDevice
{
public:
    Device()
        : SerialDevice('\r')
    {
        m_repeater.callOnTimeout([this] {
            if (!heldKey.isEmpty())
                send("REC," + heldKey + '\r');
        });
        m_repeater.start(40);
    }

    QByteArray heldKey;

protected:
    QByteArray answerTo(const QByteArray &line) override
    {
        return line == "ID?\r"     ? "ID,155A,1006,002A\tOK\r"
               : line == "GETP?\r" ? "GETP,4\tOK\r"
                                   : "OK\r";
    }

private:
    QTimer m_repeater;
};

class RadioReceiver::Context : public QObject
{
public:
    std::future<void> setTask(const std::function<void()> &action)
    {
        const std::lock_guard lock(m_mutex);
        m_task = std::packaged_task<void()>(action);
        return m_task.get_future();
    }

private:
    void customEvent(QEvent *) override
    {
        const std::lock_guard lock(m_mutex);
        m_task();
    }

    std::mutex m_mutex;
    std::packaged_task<void()> m_task;
};

RadioReceiver::RadioReceiver()
    : m_context(std::make_unique<Context>())
{
    m_context->moveToThread(&m_thread);
    m_thread.start();
    onItsThread([this] { m_device = std::make_unique<Device>(); });
}

RadioReceiver::~RadioReceiver()
{
    onItsThread([this] { m_device.reset(); });
    m_thread.quit();
    m_thread.wait();
    m_context->setTask([] {}); // waits until the last task has let go
}

QByteArrayList RadioReceiver::received() const
{
    QByteArrayList lines;
    onItsThread([&] { lines = m_device->received; });
    return lines;
}

void RadioReceiver::setMute(bool mute)
{
    onItsThread([&] { m_device->mute = mute; });
}

void RadioReceiver::hold(const QByteArray &key)
{
    onItsThread([&] { static_cast<Device &>(*m_device).heldKey = key; });
}

void RadioReceiver::onItsThread(const std::function<void()> &action) const
{
    // Handed over through the standard library, whose ordering ThreadSanitizer can see.
    const std::future<void> done = m_context->setTask(action);
    QCoreApplication::postEvent(m_context.get(), new QEvent(QEvent::User));
    done.wait();
}

} // namespace simulated
