#pragma once

#include "support/devices/serialdevice.h"

#include <QThread>

namespace simulated {

/// An Easywave transceiver of revision 2a with four transmit positions. The program waits for its
/// replies without running events, so it lives on a thread of its own. Destroying it is pulling its
/// plug.
class RadioReceiver
{
public:
    RadioReceiver();
    ~RadioReceiver();

    const SerialDevice &device() const { return *m_device; }
    QByteArrayList received() const;
    void setMute(bool mute);

    void send(const QByteArray &bytes) const { m_device->send(bytes); }
    /// A transmitter's key is pressed: `key` is "12,C".
    void tap(const QByteArray &key) const { send("REC," + key + '\r'); }
    /// Repeats the key's telegram until release().
    void hold(const QByteArray &key);
    void release() { hold({}); }

private:
    class Context;
    class Device;
    void onItsThread(const std::function<void()> &action) const;

    QThread m_thread;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<SerialDevice> m_device;
};

} // namespace simulated
