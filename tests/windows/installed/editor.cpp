// An ordinary Windows program for lumoswitch to type into: a frame titled "Editor" around a text
// field that has the focus. Each change of the text is reported on standard output as one line,
// in UTF-8, so that a test on the other side of Wine reads what arrived.

#include <windows.h>

#include <string>

namespace {

HWND field = nullptr;

void reportText()
{
    std::wstring text(size_t(GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(field, text.data(), int(text.size()))));
    std::string line(size_t(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr,
                                                0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), line.data(), int(line.size()),
                        nullptr, nullptr);
    line += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), DWORD(line.size()), &written, nullptr);
}

LRESULT CALLBACK receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        SetFocus(field);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE)
            reportText();
        return 0;
    case WM_SIZE:
        MoveWindow(field, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int main()
{
    WNDCLASSW type{};
    type.lpfnWndProc = receive;
    type.lpszClassName = L"Editor";
    type.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    RegisterClassW(&type);
    const HWND frame = CreateWindowW(L"Editor", L"Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                     400, 200, nullptr, nullptr, nullptr, nullptr);
    field = CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 400, 200,
                          frame, nullptr, nullptr, nullptr);
    SetForegroundWindow(frame);
    SetFocus(field);
    reportText(); // Tells the test that the field is there, empty.

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
