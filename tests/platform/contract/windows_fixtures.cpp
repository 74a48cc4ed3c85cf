#include "fixtures.h"
#include "platform/windows/message_thread.h"
#include "platform/windows/registry.h"
#include "platform/windows/text.h"

#include <setupapi.h>
#include <wincrypt.h>

#include <devpkey.h>

#include <cwchar>
#include <fstream>
#include <mutex>
#include <vector>

using namespace platform;

namespace {

/// A frame around a text field, on a thread of its own. The field notes the keys and messages
/// that reach it, and carries out none of the messages, which would use the clipboard.
class Win32Window final : public TestWindow
{
public:
    explicit Win32Window(Point topLeft)
    {
        m_thread.call([&] {
            WNDCLASSW type{};
            type.lpfnWndProc = receive;
            type.lpszClassName = L"Frame";
            RegisterClassW(&type);
            m_frame =
                CreateWindowW(L"Frame", L"Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, topLeft.x,
                              topLeft.y, size, size, nullptr, nullptr, nullptr, nullptr);
            m_field = CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0,
                                    size, size, m_frame, nullptr, nullptr, nullptr);
            SetWindowLongPtrW(m_field, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
            m_fieldProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
                m_field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(receiveInField)));
            SetFocus(m_field);
        });
    }

    ~Win32Window() override
    {
        m_thread.call([this] { DestroyWindow(m_frame); });
    }

    WindowId id() const override { return reinterpret_cast<WindowId>(m_frame); }
    WindowId control() const override { return reinterpret_cast<WindowId>(m_field); }

    State state() override
    {
        if (!IsWindow(m_frame))
            return State::Closed;
        if (IsIconic(m_frame))
            return State::Minimized;
        return IsZoomed(m_frame) ? State::Maximized : State::Normal;
    }

    std::vector<int> keys() override
    {
        const std::lock_guard lock(m_mutex);
        return m_keys;
    }

    std::vector<unsigned> requests() override
    {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    static LRESULT CALLBACK receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SETFOCUS)
            SetFocus(GetWindow(window, GW_CHILD));
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static LRESULT CALLBACK receiveInField(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto &self = *reinterpret_cast<Win32Window *>(GetWindowLongPtrW(field, GWLP_USERDATA));
        if (self.note(message, wParam))
            return 0;
        return CallWindowProcW(self.m_fieldProcedure, field, message, wParam, lParam);
    }

    /// True for a message that the field must not carry out.
    bool note(UINT message, WPARAM wParam)
    {
        const std::lock_guard lock(m_mutex);
        switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            m_keys.push_back(int(wParam));
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            m_keys.push_back(-int(wParam));
            break;
        case WM_CUT:
        case WM_COPY:
        case WM_PASTE:
            m_requests.push_back(message);
            return true;
        }
        return false;
    }

    MessageThread m_thread;
    HWND m_frame = nullptr;
    HWND m_field = nullptr;
    WNDPROC m_fieldProcedure = nullptr;
    std::mutex m_mutex;
    std::vector<int> m_keys;
    std::vector<unsigned> m_requests;
};

/// Wine announces no power settings, so the monitor sends what Windows would, to the windows of
/// this process that the backend has registered.
class AnnouncingMonitor final : public TestMonitor
{
public:
    void report(Event event) override
    {
        switch (event) {
        case Event::Off:
            return announce(GUID_MONITOR_POWER_ON, 0);
        case Event::On:
            return announce(GUID_MONITOR_POWER_ON, 1);
        case Event::OtherSetting:
            announce(GUID_ACDC_POWER_SOURCE, 0);
            // Neither off nor on.
            return announce(GUID_MONITOR_POWER_ON, 2);
        }
    }

private:
    static void announce(GUID setting, UCHAR value)
    {
        POWERBROADCAST_SETTING change{setting, 1, {value}};
        EnumWindows(
            [](HWND window, LPARAM data) {
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                wchar_t type[32] = {};
                GetClassNameW(window, type, std::size(type));
                if (process == GetCurrentProcessId() && std::wcscmp(type, L"LumoHiddenWindow") == 0)
                    SendMessageW(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, data);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&change));
    }
};

void putText(HKEY key, const wchar_t *subKey, const wchar_t *name, const std::wstring &text)
{
    RegSetKeyValueW(key, subKey, name, REG_SZ, text.c_str(), DWORD(text.size() + 1) * 2);
}

/// Enters each device into the system's lists, as its driver would.
class SetupApiBus final : public TestUsbBus
{
public:
    ~SetupApiBus() override
    {
        for (SP_DEVINFO_DATA &device : m_devices)
            SetupDiRemoveDevice(m_set.get(), &device);
        for (const std::wstring &name : m_portEntries)
            RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, portMap, name.c_str());
    }

    UsbSerialPort plug(const TestUsbDevice &plugged) override
    {
        const int number = int(m_devices.size());
        wchar_t id[64];
        std::swprintf(id, std::size(id), LR"(USB\VID_%04X&PID_%04X\%ls)", plugged.vendorId,
                      plugged.productId, toWide(plugged.serial).c_str());
        UsbSerialPort described{toUtf8(id), plugged.serial, plugged.product, plugged.manufacturer,
                                ""};
        if (plugged.port != TestUsbPort::Absent) {
            described.portName = "COM" + std::to_string(20 + number);
            if (!plugged.product.empty())
                described.friendlyName += " (" + described.portName + ")";
        }

        SP_DEVINFO_DATA &device = m_devices.emplace_back();
        device.cbSize = sizeof device;
        if (!SetupDiCreateDeviceInfoW(m_set.get(), id, &portsClass, nullptr, nullptr, 0, &device)
            || !SetupDiRegisterDeviceInfo(m_set.get(), &device, 0, nullptr, nullptr, nullptr)) {
            m_devices.pop_back();
            return {};
        }
        describe(device, DEVPKEY_Device_Manufacturer, described.manufacturer);
        if (!plugged.product.empty())
            describe(device, DEVPKEY_Device_FriendlyName, described.friendlyName);
        const RegistryKey hardware(SetupDiCreateDevRegKeyW(m_set.get(), &device, DICS_FLAG_GLOBAL,
                                                           0, DIREG_DEV, nullptr, nullptr));
        if (plugged.port == TestUsbPort::Absent)
            return described;

        putText(hardware.get(), nullptr, L"PortName", toWide(described.portName));
        const std::wstring entry =
            (plugged.port == TestUsbPort::Virtual ? LR"(\Device\VCP)" : LR"(\Device\USBSER00)")
            + std::to_wstring(number);
        putText(HKEY_LOCAL_MACHINE, portMap, entry.c_str(), toWide(described.portName));
        m_portEntries.push_back(entry);
        return described;
    }

private:
    static constexpr GUID portsClass{
        0x4D36E978, 0xE325, 0x11CE, {0xBF, 0xC1, 8, 0, 0x2B, 0xE1, 0x03, 0x18}};
    static constexpr auto portMap = LR"(HARDWARE\DEVICEMAP\SERIALCOMM)";

    void describe(SP_DEVINFO_DATA &device, const DEVPROPKEY &key, const std::string &text)
    {
        // The headers of MinGW-w64 do not declare it.
        using Setter = BOOL WINAPI(HDEVINFO, SP_DEVINFO_DATA *, const DEVPROPKEY *, DEVPROPTYPE,
                                   const void *, DWORD, DWORD);
        static const auto setProperty = reinterpret_cast<Setter *>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"setupapi"), "SetupDiSetDevicePropertyW")));
        const std::wstring wide = toWide(text);
        setProperty(m_set.get(), &device, &key, DEVPROP_TYPE_STRING, wide.c_str(),
                    DWORD(wide.size() + 1) * 2, 0);
    }

    const Owned<HDEVINFO, SetupDiDestroyDeviceInfoList> m_set{
        SetupDiCreateDeviceInfoList(&portsClass, nullptr)};
    std::vector<SP_DEVINFO_DATA> m_devices;
    std::vector<std::wstring> m_portEntries;
};

} // namespace

std::unique_ptr<TestWindow> openTestWindow(Point topLeft)
{
    return std::make_unique<Win32Window>(topLeft);
}

std::unique_ptr<TestMonitor> testMonitor()
{
    return std::make_unique<AnnouncingMonitor>();
}

std::unique_ptr<TestUsbBus> testUsbBus()
{
    return std::make_unique<SetupApiBus>();
}

std::filesystem::path trustTestAuthority()
{
    std::ifstream file("trusted.der", std::ios::binary);
    const std::vector<BYTE> root(std::istreambuf_iterator<char>(file), {});
    const HCERTSTORE store =
        CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root");
    CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, root.data(), DWORD(root.size()),
                                     CERT_STORE_ADD_USE_EXISTING, nullptr);
    CertCloseStore(store, 0);
    return {};
}

int refusalCodeFor(SignatureFlaw flaw)
{
    switch (flaw) {
    case SignatureFlaw::WrongPurpose:
        return CERT_E_WRONG_USAGE;
    case SignatureFlaw::UnknownAuthority:
        return CERT_E_UNTRUSTEDROOT;
    case SignatureFlaw::ChangedContent:
        break;
    }
    return TRUST_E_BAD_DIGEST;
}
