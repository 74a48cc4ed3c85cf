#pragma once

#include "actuators/inputsender.h"
#include "platform/pointer.h"
#include "platform/window_control.h"

/// What the actuators operate, shared by all of them. For the GUI thread only.
struct Desktop
{
    static Desktop &instance();

    InputSender input{platform::createInputInjector()};
    std::unique_ptr<platform::Pointer> pointer = platform::createPointer();
    std::unique_ptr<platform::WindowControl> windows = platform::createWindowControl();
};
