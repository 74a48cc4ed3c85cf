#include "platform/hooks.h"

#include "platform/key_codes.h"
#include "platform/windows/error.h"
#include "platform/windows/keyboard.h"
#include "platform/windows/low_level_hook.h"

#include <optional>

namespace platform {
namespace {

std::optional<InputEvent> keyEvent(WPARAM message, LPARAM data)
{
    // Set on the Control that Windows adds to AltGr, and on the Shift that it adds to the keypad.
    constexpr DWORD madeUpBit = 0x200;

    const auto &key = *reinterpret_cast<const KBDLLHOOKSTRUCT *>(data);
    const bool withAlt = message == WM_SYSKEYDOWN && (key.flags & LLKHF_ALTDOWN);
    if (withAlt || key.vkCode == VK_PACKET || (key.scanCode & madeUpBit))
        return std::nullopt;

    InputEvent event{withoutSide(key.vkCode), !(key.flags & LLKHF_UP),
                     (key.flags & LLKHF_INJECTED) != 0, key.time};
    // What a keypad key means depends on NumLock, which may change within one injection. The
    // sender expects it under the code that virtualKeyOfScanCode() gave.
    if (const int keypadKey = keypadKeyOfScanCode(key.scanCode);
        keypadKey && event.injected && !(key.flags & LLKHF_EXTENDED))
        event.code = keypadKey;
    return event;
}

std::optional<InputEvent> mouseEvent(WPARAM message, LPARAM data)
{
    constexpr struct
    {
        int code;
        WPARAM down;
        WPARAM up;
    } buttons[] = {{mouse::Left, WM_LBUTTONDOWN, WM_LBUTTONUP},
                   {mouse::Middle, WM_MBUTTONDOWN, WM_MBUTTONUP},
                   {mouse::Right, WM_RBUTTONDOWN, WM_RBUTTONUP}};

    const auto &details = *reinterpret_cast<const MSLLHOOKSTRUCT *>(data);
    for (const auto &[code, down, up] : buttons) {
        if (message == down || message == up)
            return InputEvent{code, message == down, (details.flags & LLMHF_INJECTED) != 0,
                              details.time};
    }
    return std::nullopt;
}

class LowLevelInputHooks final : public InputHooks
{
public:
    Result<> install(Device device, InputFilter &filter) override
    {
        if (hookOf(device))
            return {};

        const bool isKeyboard = device == Device::Keyboard;
        const auto read = isKeyboard ? keyEvent : mouseEvent;
        auto hook = LowLevelHook::install(
            isKeyboard ? WH_KEYBOARD_LL : WH_MOUSE_LL,
            [this, read, &filter](WPARAM message, LPARAM data, const auto &passOn) {
                const std::optional<InputEvent> event = read(message, data);
                return (event && ask(filter, *event)) || passOn();
            });
        if (!hook)
            return hook.error();
        hookOf(device) = *std::move(hook);
        return {};
    }

    Result<> remove(Device device) override
    {
        if (!hookOf(device))
            return systemError(ERROR_INVALID_HOOK_HANDLE);
        hookOf(device).reset();
        return {};
    }

    void refresh() override {} // The filter is asked about every event.

private:
    std::unique_ptr<LowLevelHook> &hookOf(Device device)
    {
        return device == Device::Keyboard ? m_keyboard : m_mouse;
    }

    bool ask(InputFilter &filter, const InputEvent &event)
    {
        const std::lock_guard oneAtATime(m_asking);
        return filter.swallows(event);
    }

    std::mutex m_asking;
    std::unique_ptr<LowLevelHook> m_keyboard;
    std::unique_ptr<LowLevelHook> m_mouse;
};

} // namespace

std::unique_ptr<InputHooks> createInputHooks()
{
    return std::make_unique<LowLevelInputHooks>();
}

} // namespace platform
