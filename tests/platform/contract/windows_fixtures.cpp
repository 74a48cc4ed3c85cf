#include "fixtures.h"
#include "platform/windows/message_thread.h"

#include <wincrypt.h>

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

} // namespace

std::unique_ptr<TestWindow> openTestWindow(Point topLeft)
{
    return std::make_unique<Win32Window>(topLeft);
}

std::unique_ptr<TestMonitor> testMonitor()
{
    return std::make_unique<AnnouncingMonitor>();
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
