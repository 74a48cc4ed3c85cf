#include "platform/linux/input/typist.h"

#include "platform/key_codes.h"
#include "platform/linux/input/ping.h"

#include <X11/keysym.h>

#include <algorithm>
#include <utility>

namespace platform::x11 {
namespace {

constexpr KeySym unicodeSymbols = 0x01000000;
constexpr int firstKeycode = 9;

KeySym symbolFor(char32_t character)
{
    switch (character) {
    case '\b':
        return XK_BackSpace;
    case '\t':
        return XK_Tab;
    case '\n':
    case '\r':
        return XK_Return;
    default:
        const bool isLatin1 = character <= 0xFF && (character & 0x7F) >= ' ' && character != 0x7F;
        return isLatin1 ? character : unicodeSymbols | character;
    }
}

/// No layout has such characters on the keycodes this high up, so a run that was killed has left
/// them there.
bool isLeftOver(const KeyLayout &layout, int keycode)
{
    constexpr int lastCharacterKey = 134;
    const KeySym symbol = layout.symbolOf(keycode);
    return keycode > lastCharacterKey
           && ((symbol >= XK_nobreakspace && symbol <= XK_ydiaeresis)
               || (symbol & 0xFF000000) == unicodeSymbols);
}

void assign(Display *display, int keycode, KeySym symbol)
{
    KeySym plainAndShifted[] = {symbol, symbol};
    XChangeKeyboardMapping(display, keycode, std::size(plainAndShifted), plainAndShifted, 1);
}

struct Place
{
    int keycode;
    bool shifted;
};

std::optional<Place> find(const KeyLayout &layout, KeySym symbol, int group)
{
    for (int keycode = firstKeycode; keycode < keycodeCount; ++keycode) {
        for (const bool shifted : {false, true}) {
            const unsigned state = XkbBuildCoreState(shifted ? ShiftMask : 0, group);
            if (layout.symbolOf(keycode, state) == symbol)
                return Place{keycode, shifted};
        }
    }
    return std::nullopt;
}

} // namespace

Typist::Typist(InputChannel &channel)
    : m_channel(channel)
{}

Typist::~Typist()
{
    if (m_borrowed.empty())
        return;
    awaitActiveProgram();
    if (Result<InputChannel::Access> access = m_channel.access()) {
        for (const auto &[keycode, lastUse] : m_borrowed)
            assign(access->display(), keycode, NoSymbol);
        (void)sync(access->display());
    }
}

Result<> Typist::type(char16_t unit)
{
    const char16_t high = std::exchange(m_highSurrogate, 0);
    char32_t character = unit;
    if ((unit & 0xFC00) == 0xD800) {
        m_highSurrogate = unit;
        return {};
    }
    if ((unit & 0xFC00) == 0xDC00) {
        if (!high) // Half a pair is no character.
            return {};
        character = 0x10000 + ((high & 0x3FF) << 10) + (unit & 0x3FF);
    }

    Result<bool> typed = tryToType(symbolFor(character));
    if (typed && !*typed) {
        if (!awaitActiveProgram())
            return Error{ETIMEDOUT, "The program with the focus does not read its input"};
        m_readCount = m_typedCount;
        typed = tryToType(symbolFor(character));
    }
    if (!typed)
        return typed.error();
    if (!*typed)
        return Error{ENOSPC, "The keyboard has no spare keycode"};
    return {};
}

/// False when no keycode is free for the symbol just now.
Result<bool> Typist::tryToType(KeySym symbol)
{
    Result<InputChannel::Access> access = m_channel.access();
    if (!access)
        return access.error();
    Display *display = access->display();
    const KeyLayout layout = access->injectionLayout();
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);

    std::optional<Place> place = find(layout, symbol, state.group);
    const bool isNew = !place;
    if (isNew) {
        place = {spareKeycode(layout), false};
        if (!place->keycode)
            return false;
        assign(display, place->keycode, symbol);
    }
    ++m_typedCount;
    if (isNew || m_borrowed.count(place->keycode) || isLeftOver(layout, place->keycode))
        m_borrowed[place->keycode] = m_typedCount;

    std::vector<Stroke> strokes{{key(place->keycode), true}, {key(place->keycode), false}};
    if (place->shifted) {
        const Control shift = key(layout.keycodeOf(vk::Shift));
        strokes.insert(strokes.begin(), {shift, true});
        strokes.push_back({shift, false});
    }

    const unsigned caseLocks = state.locked_mods & (LockMask | ShiftMask);
    if (caseLocks)
        XkbLockModifiers(display, XkbUseCoreKbd, caseLocks, 0);
    const Result<> sent = access->send(strokes);
    if (caseLocks)
        XkbLockModifiers(display, XkbUseCoreKbd, caseLocks, caseLocks);
    if (!sent)
        return sent.error();
    return true;
}

/// A program looks a key up only when it gets to the event, so a keycode must keep its character
/// until then.
int Typist::spareKeycode(const KeyLayout &layout) const
{
    for (int keycode = keycodeCount - 1; keycode >= firstKeycode; --keycode) {
        const bool isFree = !layout.hasSymbols(keycode) || isLeftOver(layout, keycode);
        if (isFree && !layout.virtualKeyOf(keycode) && !m_borrowed.count(keycode))
            return keycode;
    }
    const auto oldest = std::min_element(m_borrowed.begin(), m_borrowed.end(),
                                         [](auto a, auto b) { return a.second < b.second; });
    return oldest != m_borrowed.end() && oldest->second <= m_readCount ? oldest->first : 0;
}

} // namespace platform::x11
