#include "support/devices/radioreceiver.h"

#include <QTimer>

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

RadioReceiver::RadioReceiver()
{
    m_context.moveToThread(&m_thread);
    m_thread.start();
    onItsThread([this] { m_device = std::make_unique<Device>(); });
}

RadioReceiver::~RadioReceiver()
{
    onItsThread([this] { m_device.reset(); });
    m_thread.quit();
    m_thread.wait();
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
    QMetaObject::invokeMethod(&m_context, action, Qt::BlockingQueuedConnection);
}

} // namespace simulated
