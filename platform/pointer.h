#pragma once

#include "platform/result.h"

#include <memory>

namespace platform {

struct Point
{
    int x = 0;
    int y = 0;
};

/// The mouse pointer, in pixels of the virtual desktop.
class Pointer
{
public:
    virtual ~Pointer() = default;

    virtual Result<Point> position() = 0;
    /// A position outside the desktop moves the pointer to the nearest edge.
    virtual Result<> moveTo(Point position) = 0;
    /// Takes the pointer off the screen or puts it back. Each hide is undone by one show.
    virtual Result<> hide() = 0;
    virtual Result<> show() = 0;
};

/// Never null: without a desktop it is the calls that fail.
std::unique_ptr<Pointer> createPointer();

} // namespace platform
