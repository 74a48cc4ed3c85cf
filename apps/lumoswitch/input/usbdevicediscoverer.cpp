#include "input/usbdevicediscoverer.h"

#include "core/log.h"
#include "platform/serial.h"

namespace {

constexpr std::uint16_t receiverVendorId = 0x155A;
constexpr std::uint16_t receiverProductId = 0x1006;

} // namespace

std::optional<QVector<UsbDeviceDiscoverer::Device>> UsbDeviceDiscoverer::getDevices()
{
    const auto found = platform::usbSerialPorts(receiverVendorId, receiverProductId);
    if (!found) {
        LOG_ERROR("SetupDiGetClassDevs: %i", found.error().code);
        return std::nullopt;
    }
    for (const auto &failure : found->failures)
        LOG_ERROR("%s: %i", failure.call.c_str(), failure.error.code);

    QVector<Device> devices;
    for (const platform::UsbSerialPort &port : found->ports) {
        const Device device{
            QString::fromStdString(port.instanceId), QString::fromStdString(port.serial),
            QString::fromStdString(port.friendlyName), QString::fromStdString(port.manufacturer),
            QString::fromStdString(port.portName)};
        LOG_DEBUG("Device: %ls: %ls, %ls, Serial: %ls, Port: %ls",
                  qUtf16Printable(device.instanceId), qUtf16Printable(device.friendlyName),
                  qUtf16Printable(device.manufacturer), qUtf16Printable(device.serial),
                  qUtf16Printable(device.portName));
        devices.append(device);
    }
    return devices;
}
