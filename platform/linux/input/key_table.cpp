#include "platform/linux/input/key_table.h"

#include "platform/key_codes.h"

#include <linux/input-event-codes.h>

#include <algorithm>

namespace platform::x11 {
namespace {

/// X numbers the keys as the kernel does, plus this.
constexpr int keycodeOffset = 8;

constexpr struct Key
{
    int kernelCode;
    unsigned scanCode;
    int virtualKey;
} keys[] = {
    {KEY_ESC, 0x01, 0x1B},
    {KEY_1, 0x02, '1'},
    {KEY_2, 0x03, '2'},
    {KEY_3, 0x04, '3'},
    {KEY_4, 0x05, '4'},
    {KEY_5, 0x06, '5'},
    {KEY_6, 0x07, '6'},
    {KEY_7, 0x08, '7'},
    {KEY_8, 0x09, '8'},
    {KEY_9, 0x0A, '9'},
    {KEY_0, 0x0B, '0'},
    {KEY_MINUS, 0x0C, 0xBD},
    {KEY_EQUAL, 0x0D, 0xBB},
    {KEY_BACKSPACE, 0x0E, 0x08},
    {KEY_TAB, 0x0F, 0x09},
    {KEY_Q, 0x10, 'Q'},
    {KEY_W, 0x11, 'W'},
    {KEY_E, 0x12, 'E'},
    {KEY_R, 0x13, 'R'},
    {KEY_T, 0x14, 'T'},
    {KEY_Y, 0x15, 'Y'},
    {KEY_U, 0x16, 'U'},
    {KEY_I, 0x17, 'I'},
    {KEY_O, 0x18, 'O'},
    {KEY_P, 0x19, 'P'},
    {KEY_LEFTBRACE, 0x1A, 0xDB},
    {KEY_RIGHTBRACE, 0x1B, 0xDD},
    {KEY_ENTER, 0x1C, 0x0D},
    {KEY_LEFTCTRL, 0x1D, 0x11},
    {KEY_A, 0x1E, 'A'},
    {KEY_S, 0x1F, 'S'},
    {KEY_D, 0x20, 'D'},
    {KEY_F, 0x21, 'F'},
    {KEY_G, 0x22, 'G'},
    {KEY_H, 0x23, 'H'},
    {KEY_J, 0x24, 'J'},
    {KEY_K, 0x25, 'K'},
    {KEY_L, 0x26, 'L'},
    {KEY_SEMICOLON, 0x27, 0xBA},
    {KEY_APOSTROPHE, 0x28, 0xDE},
    {KEY_GRAVE, 0x29, 0xC0},
    {KEY_LEFTSHIFT, 0x2A, 0x10},
    {KEY_BACKSLASH, 0x2B, 0xDC},
    {KEY_Z, 0x2C, 'Z'},
    {KEY_X, 0x2D, 'X'},
    {KEY_C, 0x2E, 'C'},
    {KEY_V, 0x2F, 'V'},
    {KEY_B, 0x30, 'B'},
    {KEY_N, 0x31, 'N'},
    {KEY_M, 0x32, 'M'},
    {KEY_COMMA, 0x33, 0xBC},
    {KEY_DOT, 0x34, 0xBE},
    {KEY_SLASH, 0x35, 0xBF},
    {KEY_RIGHTSHIFT, 0x36, 0x10},
    {KEY_KPASTERISK, 0x37, 0x6A},
    {KEY_LEFTALT, 0x38, 0x12},
    {KEY_SPACE, 0x39, 0x20},
    {KEY_CAPSLOCK, 0x3A, 0x14},
    {KEY_F1, 0x3B, 0x70},
    {KEY_F2, 0x3C, 0x71},
    {KEY_F3, 0x3D, 0x72},
    {KEY_F4, 0x3E, 0x73},
    {KEY_F5, 0x3F, 0x74},
    {KEY_F6, 0x40, 0x75},
    {KEY_F7, 0x41, 0x76},
    {KEY_F8, 0x42, 0x77},
    {KEY_F9, 0x43, 0x78},
    {KEY_F10, 0x44, 0x79},
    {KEY_PAUSE, 0x45, 0x13},
    {KEY_SCROLLLOCK, 0x46, 0x91},
    {KEY_KP7, 0x47, 0x67},
    {KEY_KP8, 0x48, 0x68},
    {KEY_KP9, 0x49, 0x69},
    {KEY_KPMINUS, 0x4A, 0x6D},
    {KEY_KP4, 0x4B, 0x64},
    {KEY_KP5, 0x4C, 0x65},
    {KEY_KP6, 0x4D, 0x66},
    {KEY_KPPLUS, 0x4E, 0x6B},
    {KEY_KP1, 0x4F, 0x61},
    {KEY_KP2, 0x50, 0x62},
    {KEY_KP3, 0x51, 0x63},
    {KEY_KP0, 0x52, 0x60},
    {KEY_KPDOT, 0x53, 0x6E},
    {KEY_102ND, 0x56, 0xE2},
    {KEY_F11, 0x57, 0x7A},
    {KEY_F12, 0x58, 0x7B},
    {KEY_F13, 0x64, 0x7C},
    {KEY_F14, 0x65, 0x7D},
    {KEY_F15, 0x66, 0x7E},
    {KEY_F16, 0x67, 0x7F},
    {KEY_F17, 0x68, 0x80},
    {KEY_F18, 0x69, 0x81},
    {KEY_F19, 0x6A, 0x82},
    {KEY_F20, 0x6B, 0x83},
    {KEY_F21, 0x6C, 0x84},
    {KEY_F22, 0x6D, 0x85},
    {KEY_F23, 0x6E, 0x86},
    {KEY_F24, 0x76, 0x87},
    {KEY_PREVIOUSSONG, 0x110, 0xB1},
    {KEY_NEXTSONG, 0x119, 0xB0},
    {KEY_KPENTER, 0x11C, 0x0D},
    {KEY_RIGHTCTRL, 0x11D, 0x11},
    {KEY_MUTE, 0x120, 0xAD},
    {KEY_CALC, 0x121, 0xB7},
    {KEY_PLAYPAUSE, 0x122, 0xB3},
    {KEY_STOPCD, 0x124, 0xB2},
    {KEY_VOLUMEDOWN, 0x12E, 0xAE},
    {KEY_VOLUMEUP, 0x130, 0xAF},
    {KEY_HOMEPAGE, 0x132, 0xAC},
    {KEY_KPSLASH, 0x135, 0x6F},
    {KEY_SYSRQ, 0x137, 0x2C},
    {KEY_RIGHTALT, 0x138, 0x12},
    {KEY_NUMLOCK, 0x145, 0x90},
    {KEY_HOME, 0x147, 0x24},
    {KEY_UP, 0x148, 0x26},
    {KEY_PAGEUP, 0x149, 0x21},
    {KEY_LEFT, 0x14B, 0x25},
    {KEY_RIGHT, 0x14D, 0x27},
    {KEY_END, 0x14F, 0x23},
    {KEY_DOWN, 0x150, 0x28},
    {KEY_PAGEDOWN, 0x151, 0x22},
    {KEY_INSERT, 0x152, 0x2D},
    {KEY_DELETE, 0x153, 0x2E},
    {KEY_LEFTMETA, 0x15B, 0x5B},
    {KEY_RIGHTMETA, 0x15C, 0x5C},
    {KEY_COMPOSE, 0x15D, 0x5D},
    {KEY_SLEEP, 0x15F, 0x5F},
    {KEY_SEARCH, 0x165, 0xAA},
    {KEY_BOOKMARKS, 0x166, 0xAB},
    {KEY_REFRESH, 0x167, 0xA8},
    {KEY_STOP, 0x168, 0xA9},
    {KEY_FORWARD, 0x169, 0xA7},
    {KEY_BACK, 0x16A, 0xA6},
    {KEY_COMPUTER, 0x16B, 0xB6},
    {KEY_MAIL, 0x16C, 0xB4},
    {KEY_MEDIA, 0x16D, 0xB5},
};

/// In the order of X's buttons 1 to 3.
constexpr std::array mouseCodes{mouse::Left, mouse::Middle, mouse::Right};

} // namespace

int keycodeOfScanCode(unsigned scanCode)
{
    for (const Key &key : keys) {
        if (key.scanCode == scanCode)
            return key.kernelCode + keycodeOffset;
    }
    return 0;
}

unsigned scanCodeOfKeycode(int keycode)
{
    for (const Key &key : keys) {
        if (key.kernelCode + keycodeOffset == keycode)
            return key.scanCode;
    }
    return 0;
}

const std::array<int, keycodeCount> &usVirtualKeys()
{
    static constexpr auto virtualKeys = [] {
        std::array<int, keycodeCount> table{};
        for (const Key &key : keys)
            table[key.kernelCode + keycodeOffset] = key.virtualKey;
        return table;
    }();
    return virtualKeys;
}

int keycodeOfSidedModifier(int virtualKey)
{
    constexpr int leftShift = 0xA0;
    constexpr std::array kernelCodes{KEY_LEFTSHIFT, KEY_RIGHTSHIFT, KEY_LEFTCTRL,
                                     KEY_RIGHTCTRL, KEY_LEFTALT,    KEY_RIGHTALT};
    const auto index = std::size_t(virtualKey - leftShift);
    return index < kernelCodes.size() ? kernelCodes[index] + keycodeOffset : 0;
}

int buttonOfCode(int inputCode)
{
    const auto found = std::find(mouseCodes.begin(), mouseCodes.end(), inputCode);
    return found == mouseCodes.end() ? 0 : int(found - mouseCodes.begin()) + 1;
}

int codeOfButton(int button)
{
    const auto index = std::size_t(button - 1);
    return index < mouseCodes.size() ? mouseCodes[index] : 0;
}

} // namespace platform::x11
