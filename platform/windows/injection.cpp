#include "platform/injection.h"

#include "platform/key_codes.h"
#include "platform/windows/error.h"
#include "platform/windows/keyboard.h"

namespace platform {
namespace {

INPUT recordOf(const KeyInput &key)
{
    INPUT record{};
    record.type = INPUT_KEYBOARD;
    record.ki.dwFlags = key.down ? 0 : KEYEVENTF_KEYUP;
    switch (key.form) {
    case KeyInput::VirtualKey:
        record.ki.wVk = key.code;
        break;
    case KeyInput::ScanCode:
        // Windows reads the virtual key only in the absence of the scan-code flag; Wine always.
        record.ki.wVk = WORD(virtualKeyOfScanCode(key.code));
        record.ki.wScan = LOBYTE(key.code);
        if (key.code != pauseScanCode && key.code != numLockScanCode)
            record.ki.dwFlags |= KEYEVENTF_SCANCODE;
        if (key.code & extendedKeyBit)
            record.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
        break;
    case KeyInput::Unicode:
        record.ki.wScan = key.code;
        record.ki.dwFlags |= KEYEVENTF_UNICODE;
        break;
    }
    return record;
}

DWORD buttonFlag(int button, bool down)
{
    if (button == mouse::Middle)
        return down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
    if (button != mouse::Left && button != mouse::Right)
        return 0;

    // The flags name the physical buttons, whose meanings a left-handed user has exchanged.
    const bool exchanged = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    if ((button == mouse::Left) != exchanged)
        return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
}

INPUT recordOf(const MouseInput &input)
{
    INPUT record{};
    record.type = INPUT_MOUSE;
    switch (input.action) {
    case MouseInput::NoAction:
        break;
    case MouseInput::ButtonDown:
    case MouseInput::ButtonUp:
        record.mi.dwFlags = buttonFlag(input.value, input.action == MouseInput::ButtonDown);
        break;
    case MouseInput::VerticalWheel:
    case MouseInput::HorizontalWheel:
        record.mi.dwFlags =
            input.action == MouseInput::VerticalWheel ? MOUSEEVENTF_WHEEL : MOUSEEVENTF_HWHEEL;
        record.mi.mouseData = DWORD(input.value) * WHEEL_DELTA;
        break;
    }
    if (input.position) {
        record.mi.dwFlags |= MOUSEEVENTF_MOVE | MOUSEEVENTF_VIRTUALDESK | MOUSEEVENTF_ABSOLUTE;
        record.mi.dx = input.position->x;
        record.mi.dy = input.position->y;
    }
    return record;
}

Result<> insert(std::vector<INPUT> records)
{
    const auto count = UINT(records.size());
    return checked(count == 0 || SendInput(count, records.data(), sizeof(INPUT)) == count);
}

class SendInputInjector final : public InputInjector
{
public:
    Result<> send(const std::vector<KeyInput> &keys) override
    {
        std::vector<INPUT> records;
        records.reserve(keys.size());
        for (const KeyInput &key : keys)
            records.push_back(recordOf(key));
        return insert(std::move(records));
    }

    Result<> send(const MouseInput &input) override { return insert({recordOf(input)}); }

    bool isNumLockOn() override { return GetKeyState(VK_NUMLOCK) & 1; }
};

} // namespace

std::unique_ptr<InputInjector> createInputInjector()
{
    return std::make_unique<SendInputInjector>();
}

} // namespace platform
