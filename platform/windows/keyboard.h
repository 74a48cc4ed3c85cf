#pragma once

namespace platform {

/// The bit of a scan code that marks an extended key.
constexpr unsigned extendedKeyBit = 0x100;

/// What key events call these two keys is not what their hardware sends, or what SendInput takes.
constexpr unsigned pauseScanCode = 0x45;
constexpr unsigned numLockScanCode = 0x145;

/// The one code of the left and the right Shift, Control or Alt key; any other key's own.
int withoutSide(unsigned virtualKey);

/// The digit or decimal point of the keypad that has this scan code, or 0.
int keypadKeyOfScanCode(unsigned scanCode);

} // namespace platform
