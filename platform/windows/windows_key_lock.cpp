#include "platform/windows_key_lock.h"

#include "platform/windows/low_level_hook.h"

namespace platform {
namespace {

struct HookedLock final : WindowsKeyLock
{
    std::unique_ptr<LowLevelHook> hook;
};

bool swallowWindowsKeys(WPARAM, LPARAM event, const std::function<bool()> &passOn)
{
    const auto &key = *reinterpret_cast<const KBDLLHOOKSTRUCT *>(event);
    // The hook that serves the switches is older, so it would never see what we swallow first.
    if (passOn())
        return true;
    if (key.vkCode != VK_LWIN && key.vkCode != VK_RWIN)
        return false;

    // A key that went down before the lock would stay down without its release.
    const bool endsEarlierPress = (key.flags & LLKHF_UP) && GetAsyncKeyState(int(key.vkCode)) < 0;
    return !endsEarlierPress;
}

} // namespace

Result<std::unique_ptr<WindowsKeyLock>> lockWindowsKeys()
{
    auto hook = LowLevelHook::install(WH_KEYBOARD_LL, swallowWindowsKeys);
    if (!hook)
        return hook.error();

    auto lock = std::make_unique<HookedLock>();
    lock->hook = *std::move(hook);
    return {std::move(lock)};
}

} // namespace platform
