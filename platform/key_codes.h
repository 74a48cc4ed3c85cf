#pragma once

/// Keys go by their Windows codes on every system, because stored settings hold them. A scan code
/// is one of set 1, plus 0x100 for an extended key.
namespace platform {

/// Virtual-key codes. Letters and digits are their upper-case ASCII characters. The left and right
/// Shift, Control and Alt keys share one code each.
namespace vk {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int CapsLock = 20;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Right = 39;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int LeftWindows = 91;
constexpr int RightWindows = 92;
constexpr int NumLock = 144;
} // namespace vk

/// The input codes of the mouse buttons, which lie above every virtual-key code.
namespace mouse {
constexpr int Left = 0x10000;
constexpr int Middle = 0x20000;
constexpr int Right = 0x30000;
} // namespace mouse

constexpr bool isMouseCode(int code)
{
    return code > 0xF000;
}

/// The virtual key that a scan code stands for in the current layout, or 0.
int virtualKeyOfScanCode(unsigned scanCode);

/// The scan code for the number by which the window system names a key in its events, or 0.
unsigned scanCodeOfNativeKey(unsigned nativeKey);

} // namespace platform
