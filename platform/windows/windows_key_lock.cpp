#include "platform/windows_key_lock.h"

#include "platform/windows/low_level_hook.h"

namespace platform {
namespace {

struct HookedLock final : WindowsKeyLock
{
    std::unique_ptr<LowLevelHook> hook;
};

/// Called on the hook's thread alone.
class WindowsKeyFilter
{
public:
    bool swallows(LPARAM event, const std::function<bool()> &passOn)
    {
        const auto &key = *reinterpret_cast<const KBDLLHOOKSTRUCT *>(event);
        // The hook that serves the switches is older, so it would never see what we swallow first.
        if (passOn())
            return true;
        if (key.vkCode != VK_LWIN && key.vkCode != VK_RWIN)
            return false;

        bool &pressSwallowed = m_pressSwallowed[key.vkCode == VK_RWIN];
        if (!(key.flags & LLKHF_UP))
            return pressSwallowed = true;
        // A key that went down before the lock would stay down without its release. The system's
        // key state tells of such a press, but does not always keep it (Wine soon forgets an
        // injected one), so a release whose press we did not swallow passes as well.
        const bool endsEarlierPress = !pressSwallowed || GetAsyncKeyState(int(key.vkCode)) < 0;
        pressSwallowed = false;
        return !endsEarlierPress;
    }

private:
    bool m_pressSwallowed[2] = {};
};

} // namespace

Result<std::unique_ptr<WindowsKeyLock>> lockWindowsKeys()
{
    auto hook = LowLevelHook::install(
        WH_KEYBOARD_LL,
        [filter = WindowsKeyFilter()](WPARAM, LPARAM event, const auto &passOn) mutable {
            return filter.swallows(event, passOn);
        });
    if (!hook)
        return hook.error();

    auto lock = std::make_unique<HookedLock>();
    lock->hook = *std::move(hook);
    return {std::move(lock)};
}

} // namespace platform
