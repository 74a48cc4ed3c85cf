#include "platform/linux/input/key_layout.h"

#include <X11/keysym.h>

#include <algorithm>

namespace platform::x11 {

KeyLayout::KeyLayout(Display *display)
    : m_map(XkbGetMap(display, XkbAllClientInfoMask, XkbUseCoreKbd))
{
    // A letter trades codes with the key on which the US layout has it, so that every code stays
    // on some key.
    for (int keycode = 0; keycode < keycodeCount; ++keycode) {
        const KeySym symbol = symbolOf(keycode);
        if (m_virtualKeys[keycode] && symbol >= XK_a && symbol <= XK_z)
            std::swap(m_virtualKeys[keycode], m_virtualKeys[keycodeOf('A' + int(symbol - XK_a))]);
    }
}

int KeyLayout::virtualKeyOf(int keycode) const
{
    return keycode >= 0 && keycode < keycodeCount ? m_virtualKeys[keycode] : 0;
}

int KeyLayout::keycodeOf(int virtualKey) const
{
    const auto found = std::find(m_virtualKeys.begin(), m_virtualKeys.end(), virtualKey);
    return found == m_virtualKeys.end() ? keycodeOfSidedModifier(virtualKey)
                                        : int(found - m_virtualKeys.begin());
}

unsigned KeyLayout::modifiersOf(int keycode) const
{
    return contains(keycode) ? m_map->map->modmap[keycode] : 0;
}

KeySym KeyLayout::symbolOf(int keycode, unsigned state) const
{
    KeySym symbol = NoSymbol;
    unsigned consumedModifiers = 0;
    if (contains(keycode))
        XkbTranslateKeyCode(m_map.get(), KeyCode(keycode), state, &consumedModifiers, &symbol);
    return symbol;
}

bool KeyLayout::hasSymbols(int keycode) const
{
    return contains(keycode) && XkbKeyNumGroups(m_map, keycode) > 0;
}

bool KeyLayout::contains(int keycode) const
{
    return m_map && XkbKeycodeInRange(m_map, keycode);
}

} // namespace platform::x11
