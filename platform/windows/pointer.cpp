#include "platform/pointer.h"

#include "platform/windows/error.h"

namespace platform {
namespace {

class Cursor final : public Pointer
{
public:
    Result<Point> position() override
    {
        POINT point{};
        if (!GetCursorPos(&point))
            return systemError();
        return Point{point.x, point.y};
    }

    Result<> moveTo(Point position) override
    {
        return checked(SetCursorPos(position.x, position.y));
    }

    // The system counts the hides and shows of each thread; the answer is that count.
    Result<> hide() override
    {
        ShowCursor(FALSE);
        return {};
    }

    Result<> show() override
    {
        ShowCursor(TRUE);
        return {};
    }
};

} // namespace

std::unique_ptr<Pointer> createPointer()
{
    return std::make_unique<Cursor>();
}

} // namespace platform
