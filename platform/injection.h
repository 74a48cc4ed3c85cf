#pragma once

#include "platform/pointer.h"
#include "platform/result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct KeyInput
{
    enum Form {
        VirtualKey,
        ScanCode,
        Unicode, ///< A UTF-16 code unit, typed whatever the layout and the lock keys.
    };

    Form form = VirtualKey;
    std::uint16_t code = 0;
    bool down = true;
};

struct MouseInput
{
    enum Action { NoAction, ButtonDown, ButtonUp, VerticalWheel, HorizontalWheel };

    Action action = NoAction;
    /// The button's input code, or the wheel's notches: positive away from the user or rightwards.
    int value = 0;
    /// Where to move the pointer first: 0 to 65535 across the whole virtual desktop.
    std::optional<Point> position;
};

/// Sends input as if the user had made it. Keys and buttons pass the InputFilter of this process,
/// which has seen them all by the time `send` returns; Unicode input is no key and passes by it.
class InputInjector
{
public:
    virtual ~InputInjector() = default;

    /// Sends the keys as one batch. After a failure some of them may have gone out.
    /// A key never repeats, however late its release; only modifiers are sure to stay down.
    virtual Result<> send(const std::vector<KeyInput> &keys) = 0;
    virtual Result<> send(const MouseInput &input) = 0;

    virtual bool isNumLockOn() = 0;
};

/// Never null: without a desktop it is the calls that fail.
std::unique_ptr<InputInjector> createInputInjector();

} // namespace platform
