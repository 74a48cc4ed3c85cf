#include "platform/key_codes.h"

#include "platform/windows/keyboard.h"

#include <windows.h>

#include <iterator>

namespace platform {

int withoutSide(unsigned virtualKey)
{
    if (virtualKey >= VK_LSHIFT && virtualKey <= VK_RMENU)
        return VK_SHIFT + int(virtualKey - VK_LSHIFT) / 2;
    return int(virtualKey);
}

int keypadKeyOfScanCode(unsigned scanCode)
{
    constexpr unsigned firstScanCode = 0x47;
    constexpr int keys[] = {VK_NUMPAD7, VK_NUMPAD8, VK_NUMPAD9, 0,          VK_NUMPAD4,
                            VK_NUMPAD5, VK_NUMPAD6, 0,          VK_NUMPAD1, VK_NUMPAD2,
                            VK_NUMPAD3, VK_NUMPAD0, VK_DECIMAL};
    const unsigned index = scanCode - firstScanCode;
    return index < std::size(keys) ? keys[index] : 0;
}

int virtualKeyOfScanCode(unsigned scanCode)
{
    if (scanCode == pauseScanCode)
        return VK_PAUSE;
    if (scanCode == numLockScanCode)
        return VK_NUMLOCK;
    if (const int key = keypadKeyOfScanCode(scanCode))
        return key;
    if (scanCode == 0 || scanCode >= 2 * extendedKeyBit)
        return 0;

    // Each thread has a layout of its own, and keys are read by that of the one that gets them.
    const HKL layout = GetKeyboardLayout(GetWindowThreadProcessId(GetForegroundWindow(), nullptr));
    const unsigned prefix = scanCode & extendedKeyBit ? 0xE000 : 0;
    return withoutSide(MapVirtualKeyExW(prefix | LOBYTE(scanCode), MAPVK_VSC_TO_VK, layout));
}

unsigned scanCodeOfNativeKey(unsigned nativeKey)
{
    return nativeKey;
}

} // namespace platform
