#pragma once

#include "platform/linux/input/key_table.h"

#include <X11/XKBlib.h>

#include <memory>

namespace platform::x11 {

/// The keyboard's layout as it is at construction.
class KeyLayout
{
public:
    explicit KeyLayout(Display *display);

    /// Letters follow the layout and all other keys their position. 0 stands for none.
    int virtualKeyOf(int keycode) const;
    int keycodeOf(int virtualKey) const;

    /// The modifier mask that holding the key sets.
    unsigned modifiersOf(int keycode) const;
    /// What the key gives in a state of modifiers and group.
    KeySym symbolOf(int keycode, unsigned state = 0) const;
    bool hasSymbols(int keycode) const;

private:
    struct Freer
    {
        void operator()(XkbDescPtr map) const { XkbFreeKeyboard(map, 0, True); }
    };

    bool contains(int keycode) const;

    std::unique_ptr<XkbDescRec, Freer> m_map;
    std::array<int, keycodeCount> m_virtualKeys = usVirtualKeys();
};

} // namespace platform::x11
