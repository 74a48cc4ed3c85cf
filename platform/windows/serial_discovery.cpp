#include "platform/serial.h"

#include "platform/windows/error.h"
#include "platform/windows/registry.h"
#include "platform/windows/text.h"

#include <setupapi.h>

// In this order, the headers define the property keys.
#include <initguid.h>

#include <devpkey.h>

#include <cwchar>

namespace platform {
namespace {

void noteFailure(const char *call, UsbSerialPorts &found)
{
    const Error error = systemError();
    found.failures.push_back({call, error});
}

bool isOfMake(std::wstring instanceId, std::uint16_t vendorId, std::uint16_t productId)
{
    wchar_t make[32];
    std::swprintf(make, std::size(make), L"VID_%04X&PID_%04X", vendorId, productId);
    return std::wcsstr(CharUpperW(instanceId.data()), make);
}

bool readProperty(HDEVINFO devices, SP_DEVINFO_DATA &device, const DEVPROPKEY &key,
                  std::string &value)
{
    wchar_t text[4096] = {};
    DEVPROPTYPE type = 0;
    if (!SetupDiGetDevicePropertyW(devices, &device, &key, &type, reinterpret_cast<BYTE *>(text),
                                   sizeof text - sizeof *text, nullptr, 0))
        return false;
    value = toUtf8(text);
    return true;
}

void addPortOf(HDEVINFO devices, SP_DEVINFO_DATA &device, const std::string &instanceId,
               UsbSerialPorts &found)
{
    UsbSerialPort port;
    port.instanceId = instanceId;
    port.serial = instanceId.substr(instanceId.rfind('\\') + 1);
    if (!readProperty(devices, device, DEVPKEY_Device_Manufacturer, port.manufacturer)
        || !readProperty(devices, device, DEVPKEY_Device_FriendlyName, port.friendlyName)) {
        noteFailure("SetupDiGetDeviceProperty", found);
        return;
    }

    const HKEY opened =
        SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (opened == INVALID_HANDLE_VALUE) {
        noteFailure("SetupDiOpenDevRegKey", found);
        return;
    }
    const RegistryKey hardware(opened);
    if (const Result<std::string> name = readRegistryText(hardware.get(), nullptr, L"PortName")) {
        port.portName = *name;
        found.ports.push_back(std::move(port));
    }
}

} // namespace

Result<UsbSerialPorts> usbSerialPorts(std::uint16_t vendorId, std::uint16_t productId)
{
    const HDEVINFO opened =
        SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
    if (opened == INVALID_HANDLE_VALUE)
        return systemError();
    const Owned<HDEVINFO, SetupDiDestroyDeviceInfoList> devices(opened);

    UsbSerialPorts found;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices.get(), index, &device); ++index) {
        wchar_t id[4096];
        if (!SetupDiGetDeviceInstanceIdW(devices.get(), &device, id, std::size(id), nullptr)) {
            noteFailure("SetupDiGetDeviceInstanceId", found);
        } else if (isOfMake(id, vendorId, productId)) {
            addPortOf(devices.get(), device, toUtf8(id), found);
        }
    }
    return found;
}

Result<VirtualSerialPorts> virtualSerialPorts()
{
    HKEY opened = nullptr;
    if (const LSTATUS error = RegOpenKeyExW(HKEY_LOCAL_MACHINE, LR"(HARDWARE\DEVICEMAP\SERIALCOMM)",
                                            0, KEY_QUERY_VALUE, &opened))
        return systemError(error);
    const RegistryKey portMap(opened);

    VirtualSerialPorts found;
    for (DWORD index = 0;; ++index) {
        wchar_t device[256];
        DWORD length = std::size(device);
        const LSTATUS status = RegEnumValueW(portMap.get(), index, device, &length, nullptr,
                                             nullptr, nullptr, nullptr);
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS) {
            if (status != ERROR_NO_MORE_ITEMS)
                found.failure = systemError(status);
            return found;
        }
        if (!std::wcsstr(device, L"VCP"))
            continue;
        if (const Result<std::string> port = readRegistryText(portMap.get(), nullptr, device))
            found.names.push_back(*port);
    }
}

} // namespace platform
