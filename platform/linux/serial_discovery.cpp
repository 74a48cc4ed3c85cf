#include "platform/serial.h"

#include "platform/linux/error.h"

#include <libudev.h>

#include <cstdlib>

namespace platform {
namespace {

/// The driver of the bridges for which Windows has the VCP driver.
constexpr std::string_view virtualPortDriver = "ftdi_sio";

template <typename T>
using UdevPointer = std::unique_ptr<T, T *(*)(T *)>;

std::string textOf(const char *text)
{
    return text ? text : "";
}

std::string attribute(udev_device *device, const char *name)
{
    return textOf(udev_device_get_sysattr_value(device, name));
}

unsigned long hexAttribute(udev_device *device, const char *name)
{
    return std::strtoul(attribute(device, name).c_str(), nullptr, 16);
}

/// Calls `visit(terminal, usbDevice)` for every terminal that belongs to a USB device.
template <typename Visitor>
Result<> forEachUsbTerminal(Visitor visit)
{
    const UdevPointer<udev> context(udev_new(), udev_unref);
    if (!context)
        return systemError();
    const UdevPointer<udev_enumerate> list(udev_enumerate_new(context.get()), udev_enumerate_unref);
    if (!list)
        return systemError();
    udev_enumerate_add_match_subsystem(list.get(), "tty");
    if (const int status = udev_enumerate_scan_devices(list.get()); status < 0)
        return systemError(-status);

    for (udev_list_entry *entry = udev_enumerate_get_list_entry(list.get()); entry;
         entry = udev_list_entry_get_next(entry)) {
        const UdevPointer<udev_device> terminal(
            udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)),
            udev_device_unref);
        if (!terminal)
            continue;
        if (udev_device *usbDevice =
                udev_device_get_parent_with_subsystem_devtype(terminal.get(), "usb", "usb_device"))
            visit(terminal.get(), usbDevice);
    }
    return {};
}

} // namespace

Result<UsbSerialPorts> usbSerialPorts(std::uint16_t vendorId, std::uint16_t productId)
{
    UsbSerialPorts found;
    const auto listed = forEachUsbTerminal([&](udev_device *terminal, udev_device *usbDevice) {
        if (hexAttribute(usbDevice, "idVendor") != vendorId
            || hexAttribute(usbDevice, "idProduct") != productId)
            return;
        found.ports.push_back({textOf(udev_device_get_devpath(usbDevice)),
                               attribute(usbDevice, "serial"), attribute(usbDevice, "product"),
                               attribute(usbDevice, "manufacturer"),
                               textOf(udev_device_get_sysname(terminal))});
    });
    if (!listed)
        return listed.error();
    return found;
}

Result<VirtualSerialPorts> virtualSerialPorts()
{
    VirtualSerialPorts found;
    const auto listed = forEachUsbTerminal([&](udev_device *terminal, udev_device *) {
        if (textOf(udev_device_get_driver(udev_device_get_parent(terminal))) == virtualPortDriver)
            found.names.push_back(textOf(udev_device_get_sysname(terminal)));
    });
    if (!listed)
        return listed.error();
    return found;
}

} // namespace platform
