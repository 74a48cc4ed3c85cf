#include "fixtures.h"
#include "platform/windows/message_thread.h"

#include <wincrypt.h>

#include <fstream>
#include <vector>

using namespace platform;

namespace {

/// A frame around a text field, on a thread of its own.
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

private:
    static LRESULT CALLBACK receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SETFOCUS)
            SetFocus(GetWindow(window, GW_CHILD));
        return DefWindowProcW(window, message, wParam, lParam);
    }

    MessageThread m_thread;
    HWND m_frame = nullptr;
    HWND m_field = nullptr;
};

} // namespace

std::unique_ptr<TestWindow> openTestWindow(Point topLeft)
{
    return std::make_unique<Win32Window>(topLeft);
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
