#pragma once

#include "support/devices/serialdevice.h"
#include "support/devices/usbtree.h"

#include <QProcessEnvironment>

namespace simulated {

/// Made-up USB serial devices in place of the computer's own, by way of umockdev. This process sees
/// them when it links `simulated_usb`, and a program does after exposeTo().
class UsbBus
{
public:
    /// Makes the device the port "ttyUSB`number`", replacing what was there.
    void plug(const SerialDevice &device, const UsbIdentity &identity, int number = 0)
    {
        m_tree.plug(identity, number, device.portName().toStdString());
    }
    void unplug(int number = 0) { m_tree.unplug(number); }

    void exposeTo(QProcessEnvironment &environment) const;

private:
    UsbTree m_tree;
};

} // namespace simulated
