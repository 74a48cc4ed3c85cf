#pragma once

#include <string>

namespace soak {

/// The keys and mouse buttons that are down, such as "key 50, button 1"; empty when none is.
std::string heldInput();

/// What a window manager does for Alt+F4, also to a kind of window for which it would not.
void askToClose(unsigned long window);

} // namespace soak
