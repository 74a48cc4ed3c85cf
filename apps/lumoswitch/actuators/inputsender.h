#pragma once

#include "platform/injection.h"

#include <set>
#include <utility>

/// The one way out for the program's own input. It keeps that input from counting as presses, and
/// remembers what it holds down so that nothing stays that way.
class InputSender
{
public:
    explicit InputSender(std::unique_ptr<platform::InputInjector> injector);

    /// After a failure it lets go of whatever the batch may have pressed.
    platform::Result<> send(const std::vector<platform::KeyInput> &keys);
    platform::Result<> sendKey(platform::KeyInput key) { return send(std::vector{key}); }
    platform::Result<> send(const platform::MouseInput &input);
    void releaseAll();

    bool isNumLockOn() const { return m_injector->isNumLockOn(); }

private:
    using Key = std::pair<platform::KeyInput::Form, std::uint16_t>;

    platform::Result<> inject(const std::vector<platform::KeyInput> &keys);
    void release(const std::set<Key> &keys);

    std::unique_ptr<platform::InputInjector> m_injector;
    std::set<Key> m_heldKeys;
    std::set<int> m_heldButtons;
};
