#pragma once

#include <QString>
#include <QVector>

#include <optional>
#include <tuple>

/// Finds the radio receivers that are plugged in.
class UsbDeviceDiscoverer
{
public:
    struct Device
    {
        QString instanceId;
        QString serial;
        QString friendlyName;
        QString manufacturer;
        QString portName;

        bool operator==(const Device &other) const
        {
            return std::tie(instanceId, serial, friendlyName, manufacturer, portName)
                   == std::tie(other.instanceId, other.serial, other.friendlyName,
                               other.manufacturer, other.portName);
        }
    };

    UsbDeviceDiscoverer() = delete;

    /// Nothing, rather than an empty list, when the system's device list cannot be obtained.
    static std::optional<QVector<Device>> getDevices();
};
