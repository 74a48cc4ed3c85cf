#include "platform/injection.h"

#include "platform/linux/input/channel.h"
#include "platform/linux/input/key_table.h"
#include "platform/linux/input/typist.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

namespace platform {
namespace {

using Access = x11::InputChannel::Access;

void movePointer(Display *display, Point normalized)
{
    Window root = DefaultRootWindow(display);
    Point origin;
    unsigned width = 0;
    unsigned height = 0;
    unsigned unused = 0;
    // Asked anew, since monitors come and go.
    XGetGeometry(display, root, &root, &origin.x, &origin.y, &width, &height, &unused, &unused);
    const auto pixel = [](int value, unsigned size) {
        return int(unsigned(std::clamp(value, 0, 0xFFFF)) * size >> 16);
    };
    XTestFakeMotionEvent(display, DefaultScreen(display), pixel(normalized.x, width),
                         pixel(normalized.y, height), CurrentTime);
}

/// X turns the wheel by clicking a button for each notch.
std::vector<x11::Stroke> wheelStrokes(const MouseInput &input)
{
    constexpr int up = 4, down = 5, left = 6, right = 7;
    constexpr int mostNotches = 1000;
    const int notches = std::clamp(input.value, -mostNotches, mostNotches);
    const x11::Control button = input.action == MouseInput::VerticalWheel
                                    ? x11::button(notches > 0 ? up : down)
                                    : x11::button(notches > 0 ? right : left);
    std::vector<x11::Stroke> strokes;
    for (int i = 0; i < std::abs(notches); ++i)
        strokes.insert(strokes.end(), {{button, true}, {button, false}});
    return strokes;
}

class XTestInjector : public InputInjector
{
public:
    Result<> send(const std::vector<KeyInput> &keys) override
    {
        const auto isText = [](const KeyInput &key) { return key.form == KeyInput::Unicode; };
        for (auto key = keys.begin(); key != keys.end();) {
            const auto end = isText(*key) ? key + 1 : std::find_if(key, keys.end(), isText);
            Result<> sent = isText(*key) ? type(*key) : sendKeys({key, end});
            if (!sent)
                return sent;
            key = end;
        }
        return {};
    }

    Result<> send(const MouseInput &input) override
    {
        Result<Access> access = m_channel->access();
        if (!access)
            return access.error();
        if (input.position)
            movePointer(access->display(), *input.position);

        if (input.action == MouseInput::NoAction)
            return access->send({});
        if (input.action != MouseInput::ButtonDown && input.action != MouseInput::ButtonUp)
            return access->send(wheelStrokes(input));

        const int button = x11::buttonOfCode(input.value);
        if (!button)
            return Error{EINVAL, "No such mouse button"};
        const bool down = input.action == MouseInput::ButtonDown;
        if (access->filterSwallows(input.value, down))
            return access->send({});
        return access->send({{x11::button(button), down}});
    }

    bool isNumLockOn() override
    {
        const Result<Access> access = m_channel->access();
        if (!access)
            return false;
        XkbStateRec state{};
        XkbGetState(access->display(), XkbUseCoreKbd, &state);
        return state.locked_mods & XkbKeysymToModifiers(access->display(), XK_Num_Lock);
    }

private:
    /// A character is typed whole on its way down: a key that X holds would repeat.
    Result<> type(const KeyInput &key) { return key.down ? m_typist.type(key.code) : Result<>(); }

    Result<> sendKeys(const std::vector<KeyInput> &keys)
    {
        Result<Access> access = m_channel->access();
        if (!access)
            return access.error();
        const x11::KeyLayout layout = access->injectionLayout();

        std::vector<x11::Stroke> strokes;
        for (const KeyInput &key : keys) {
            if (key.code == 0) // A chord whose key has not been chosen yet.
                continue;
            const int keycode = key.form == KeyInput::ScanCode ? x11::keycodeOfScanCode(key.code)
                                                               : layout.keycodeOf(key.code);
            if (!keycode)
                return Error{EINVAL, "The keyboard has no such key"};
            if (access->filterSwallows(layout.virtualKeyOf(keycode), key.down))
                continue;
            // X repeats a key for as long as we hold it, and a busy machine may make that long. So
            // only modifiers wait for their release.
            if (layout.modifiersOf(keycode))
                strokes.push_back({x11::key(keycode), key.down});
            else if (key.down)
                strokes.insert(strokes.end(),
                               {{x11::key(keycode), true}, {x11::key(keycode), false}});
        }
        return access->send(strokes);
    }

    const std::shared_ptr<x11::InputChannel> m_channel = x11::InputChannel::shared();
    x11::Typist m_typist{*m_channel};
};

} // namespace

std::unique_ptr<InputInjector> createInputInjector()
{
    return std::make_unique<XTestInjector>();
}

} // namespace platform
