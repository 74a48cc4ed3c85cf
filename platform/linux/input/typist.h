#pragma once

#include "platform/linux/input/channel.h"

#include <map>

namespace platform::x11 {

/// Types any character. One that the layout lacks is put on a keycode that no key has, where it
/// stays until the keycode is needed again or the typist is destroyed.
class Typist
{
public:
    explicit Typist(InputChannel &channel);
    ~Typist();

    /// Takes UTF-16; the first half of a surrogate pair waits for the second.
    Result<> type(char16_t unit);

private:
    Result<bool> tryToType(KeySym symbol);
    int spareKeycode(const KeyLayout &layout) const;

    InputChannel &m_channel;
    char16_t m_highSurrogate = 0;
    /// The keycodes that we have borrowed, each with the count of characters at its last use.
    std::map<int, std::uint64_t> m_borrowed;
    std::uint64_t m_typedCount = 0;
    std::uint64_t m_readCount = 0; ///< How many of them the receiver is known to have read.
};

} // namespace platform::x11
