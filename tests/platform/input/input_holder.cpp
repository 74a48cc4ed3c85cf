// A process for the tests to stop or kill. It swallows F5 and the middle button, holds Shift and
// the left button down, and then prints its process id.

#include "platform/injection.h"
#include "platform/key_codes.h"
#include "recording_filter.h"

#include <unistd.h>

#include <cstdio>

using namespace platform;

int main()
{
    RecordingFilter filter({F5, mouse::Middle});
    const auto hooks = createInputHooks();
    const auto injector = createInputInjector();
    if (!hooks->install(InputHooks::Device::Keyboard, filter)
        || !hooks->install(InputHooks::Device::Mouse, filter)
        || !injector->send(std::vector{KeyInput{KeyInput::VirtualKey, vk::Shift, true}})
        || !injector->send(MouseInput{MouseInput::ButtonDown, mouse::Left, {}})) {
        return 1;
    }
    std::printf("%d\n", getpid());
    std::fflush(stdout);
    pause();
}
