#pragma once

#include <tuple>

namespace platform::x11 {

/// A key or a mouse button, by its X number.
struct Control
{
    bool isButton;
    int number;

    auto tied() const { return std::tie(isButton, number); }
    bool operator==(const Control &other) const { return tied() == other.tied(); }
    bool operator<(const Control &other) const { return tied() < other.tied(); }
};

constexpr Control key(int keycode)
{
    return {false, keycode};
}

constexpr Control button(int number)
{
    return {true, number};
}

struct Stroke
{
    Control control;
    bool down;

    bool operator==(const Stroke &other) const
    {
        return control == other.control && down == other.down;
    }
};

} // namespace platform::x11
