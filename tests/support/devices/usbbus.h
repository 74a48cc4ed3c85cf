#pragma once

#include "support/devices/serialdevice.h"

#include <QDir>
#include <QProcessEnvironment>

namespace simulated {

struct UsbIdentity
{
    QByteArray vendorId;
    QByteArray productId;
    QByteArray driver;
    QByteArray manufacturer;
    QByteArray product;
    QByteArray serial;
};

inline const UsbIdentity zWaveBridge{"0403", "6001", "ftdi_sio", "FTDI", "USB UART", "A600"};
inline const UsbIdentity radioReceiver{"155a", "1006", "cp210x", "Eldat", "Easywave", "0042"};

/// Made-up USB serial devices in place of the computer's own, by way of umockdev. This process sees
/// them when it links `simulated_usb`, and a program does after exposeTo().
class UsbBus
{
public:
    UsbBus();

    /// Makes the device the port "ttyUSB`number`", replacing what was there.
    void plug(const SerialDevice &device, const UsbIdentity &identity, int number = 0);
    void unplug(int number = 0);

    void exposeTo(QProcessEnvironment &environment) const;

private:
    void link(const QString &from, const QString &to) const;

    std::unique_ptr<void, void (*)(void *)> m_testbed;
    QDir m_root;
};

} // namespace simulated
