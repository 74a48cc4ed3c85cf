// Preloaded into a program, gives it one of SDL's virtual joysticks; see gamepad.h.

#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>

namespace {

constexpr int buttonCount = 16;
SDL_Joystick *joystick = nullptr;

void plug()
{
    static const int initialised = SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.nbuttons = buttonCount;
    description.vendor_id = 0x1234;
    description.product_id = 0xABCD;
    description.name = "Switch box";
    if (initialised == 0)
        joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
}

void unplug()
{
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(SDL_NumJoysticks() - 1);
}

} // namespace

extern "C" void SDL_JoystickUpdate()
{
    unsigned down = 0;
    std::FILE *state = std::fopen(SDL_getenv("GAMEPAD_STATE"), "r");
    const bool isPlugged = state && std::fscanf(state, "%u", &down) == 1;
    if (state)
        std::fclose(state);

    if (isPlugged && !joystick)
        plug();
    else if (!isPlugged && joystick)
        unplug();
    for (int button = 0; joystick && button < buttonCount; ++button)
        SDL_JoystickSetVirtualButton(joystick, button, down >> button & 1);

    reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "SDL_JoystickUpdate"))();
}
