#pragma once

#include "platform/result.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// Joysticks, gamepads and the switch interfaces that present themselves as one. For one thread.
namespace platform {

using ControllerButtons = std::bitset<32>;

class GameController
{
public:
    virtual ~GameController() = default;

    virtual std::string name() const = 0;
    /// The same for all controllers of one model: "{028E045E-0000-0000-0000-504944564944}".
    virtual std::string productGuid() const = 0;

    /// The buttons that are down, whichever program has the focus. A failure, as while it is
    /// unplugged, tries to regain the controller for the next call.
    virtual Result<ControllerButtons> poll() = 0;
};

struct GameControllers
{
    std::vector<std::unique_ptr<GameController>> attached;
    /// Why a controller that is attached could not be set up.
    std::optional<Error> setUpError;
};

/// `window` is the native handle of a top-level window that outlives the controllers.
Result<GameControllers> openGameControllers(std::uintptr_t window);

} // namespace platform
