#pragma once

#include <array>

/// The keys of a PC keyboard by their position, and the mouse buttons. 0 stands for none.
namespace platform::x11 {

constexpr int keycodeCount = 256;

int keycodeOfScanCode(unsigned scanCode);
unsigned scanCodeOfKeycode(int keycode);

/// The virtual key of each keycode in the US layout.
const std::array<int, keycodeCount> &usVirtualKeys();

/// The keycode for a virtual key that names the left or the right Shift, Control or Alt.
int keycodeOfSidedModifier(int virtualKey);

int buttonOfCode(int inputCode);
int codeOfButton(int button);

} // namespace platform::x11
