#include "platform/game_controllers.h"

#include "platform/linux/error.h"

#include <SDL.h>

#include <cstdio>

namespace platform {
namespace {

using Joystick = std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)>;

/// Keeps SDL's joysticks, and nothing else of it, initialised.
struct JoystickSystem
{
    JoystickSystem()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        isRunning = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
        if (isRunning)
            SDL_JoystickEventState(SDL_IGNORE); // Nobody would empty the queue.
    }
    ~JoystickSystem()
    {
        if (isRunning)
            SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    JoystickSystem(const JoystickSystem &) = delete;
    JoystickSystem &operator=(const JoystickSystem &) = delete;

    bool isRunning;
};

Error sdlError()
{
    return {EIO, SDL_GetError()};
}

/// As Windows spells it for a USB device, so that stored buttons work on both systems.
std::string productGuidAt(int index)
{
    char text[39];
    std::snprintf(text, sizeof text, "{%04X%04X-0000-0000-0000-504944564944}",
                  SDL_JoystickGetDeviceProduct(index), SDL_JoystickGetDeviceVendor(index));
    return text;
}

class SdlController : public GameController
{
public:
    SdlController(std::shared_ptr<JoystickSystem> system, Joystick joystick,
                  std::string productGuid)
        : m_system(std::move(system))
        , m_joystick(std::move(joystick))
        , m_productGuid(std::move(productGuid))
    {}

    std::string name() const override
    {
        const char *name = SDL_JoystickName(m_joystick.get());
        return name ? name : "";
    }

    std::string productGuid() const override { return m_productGuid; }

    Result<ControllerButtons> poll() override
    {
        SDL_JoystickUpdate();
        if (!SDL_JoystickGetAttached(m_joystick.get())) {
            regain();
            return systemError(ENODEV);
        }

        ControllerButtons down;
        const int count = std::min(SDL_JoystickNumButtons(m_joystick.get()), int(down.size()));
        for (int button = 0; button < count; ++button)
            down[std::size_t(button)] = SDL_JoystickGetButton(m_joystick.get(), button);
        return down;
    }

private:
    void regain()
    {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (productGuidAt(index) != m_productGuid)
                continue;
            if (SDL_Joystick *joystick = SDL_JoystickOpen(index))
                m_joystick.reset(joystick);
        }
    }

    std::shared_ptr<JoystickSystem> m_system;
    Joystick m_joystick;
    std::string m_productGuid;
};

} // namespace

Result<GameControllers> openGameControllers(std::uintptr_t)
{
    const auto system = std::make_shared<JoystickSystem>();
    if (!system->isRunning)
        return sdlError();

    SDL_JoystickUpdate(); // notices what has been plugged in since the last search
    GameControllers found;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (Joystick joystick{SDL_JoystickOpen(index), SDL_JoystickClose}) {
            found.attached.push_back(
                std::make_unique<SdlController>(system, std::move(joystick), productGuidAt(index)));
        } else {
            found.setUpError = sdlError();
        }
    }
    return found;
}

} // namespace platform
