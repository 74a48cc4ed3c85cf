#pragma once

#include "actuators/desktop.h"
#include "input/inputlistenersingleton.h"
#include "platform/key_codes.h"

#include <QPoint>
#include <QStringList>

#include <functional>

/// While it exists, the hooks and the actuators work on it in place of the real desktop. It starts
/// with the hooks installed and listening to both keyboard and mouse.
class FakeDesktop
{
public:
    FakeDesktop()
    {
        Desktop::instance() = {InputSender(std::make_unique<Injector>(*this)),
                               std::make_unique<Pointer>(*this), std::make_unique<Windows>(*this)};
        listener->setHooks(std::make_unique<Hooks>(*this));
        listener->hookInputListeners();
        listener->setAllowKeyboardListening(true);
        listener->setAllowMouseListening(true);
        listener->setListen(true);
        listener->clearEscape();
    }

    ~FakeDesktop()
    {
        listener->checkPending();
        listener->setHooks(platform::createInputHooks());
        Desktop::instance() = {};
    }

    /// The user presses or releases; the buttons hear of it at once. True when it was swallowed.
    bool down(int code) { return report(code, true); }
    bool up(int code) { return report(code, false); }
    bool tap(int code) { return down(code) && up(code); }
    /// Another program, such as the driver of a switch interface, injects a key. The buttons hear
    /// of it through the event loop.
    void injectForeign(int code)
    {
        showToHooks(code, true);
        showToHooks(code, false);
    }

    /// The calls made since the last time, each as a text. Keys are "+16 -16" for virtual keys,
    /// "+s30" for a scan code and "+u228" for Unicode.
    QStringList takeCalls() { return std::exchange(m_calls, {}); }

    InputListenerSingleton *const listener = InputListenerSingleton::instance();
    std::uint32_t timeMs = 0;
    bool numLock = false;
    QPoint pointer;
    /// Reads of the pointer's position fail with it.
    std::optional<platform::Error> pointerError;
    /// Runs as the pointer is hidden, as the user's hand or a failing system would.
    std::function<void()> whileHidden;
    std::optional<platform::WindowId> foregroundWindow = 1;
    std::optional<platform::WindowId> windowUnderPointer = 2;
    /// The calls that start with this text fail with the code 5, and are recorded as "refused".
    std::optional<QString> refuse;

private:
    using Result = platform::Result<>;

    bool report(int code, bool down)
    {
        const bool swallowed = m_filter && m_filter->swallows({code, down, false, timeMs});
        listener->checkPending();
        return swallowed;
    }

    Result record(const QString &call)
    {
        const bool refused = refuse && call.startsWith(*refuse);
        m_calls.append(refused ? "refused" : call);
        return refused ? platform::Error{5, "Access is denied"} : Result();
    }

    void showToHooks(int code, bool down)
    {
        if (m_filter && m_filter->swallows({code, down, true, timeMs}))
            m_calls.append(QString("swallowed %1").arg(code));
    }

    template <typename Interface>
    struct Fake : Interface
    {
        explicit Fake(FakeDesktop &desktop)
            : desktop(desktop)
        {}
        FakeDesktop &desktop;
    };

    struct Hooks : Fake<platform::InputHooks>
    {
        using Fake::Fake;

        Result install(Device device, platform::InputFilter &filter) override
        {
            desktop.m_filter = &filter;
            if (device == Device::Mouse && desktop.refuse == "mouse hook")
                return platform::Error{5, "Access is denied"};
            return {};
        }
        Result remove(Device) override
        {
            desktop.m_filter = nullptr;
            return {};
        }
        void refresh() override {}
    };

    struct Injector : Fake<platform::InputInjector>
    {
        using Fake::Fake;

        Result send(const std::vector<platform::KeyInput> &keys) override
        {
            const char *const forms[] = {"", "s", "u"};
            QStringList words;
            for (const auto &[form, code, down] : keys)
                words.append(QString(down ? "+" : "-") + forms[form] + QString::number(code));
            const Result result = desktop.record(words.join(' '));
            for (const auto &[form, code, down] : keys) {
                if (result && form == platform::KeyInput::VirtualKey)
                    desktop.showToHooks(code, down);
                else if (result && form == platform::KeyInput::ScanCode)
                    desktop.showToHooks(platform::virtualKeyOfScanCode(code), down);
            }
            return result;
        }

        Result send(const platform::MouseInput &input) override
        {
            const char *const actions[] = {"nothing", "+", "-", "wheel ", "side wheel "};
            const char *const buttons[] = {"", "left", "middle", "right"};
            const bool isButton =
                input.action == input.ButtonDown || input.action == input.ButtonUp;
            QString call = actions[input.action];
            if (input.action != input.NoAction)
                call += isButton ? buttons[input.value >> 16] : QString::number(input.value);
            if (input.position)
                call += QString(" at %1,%2").arg(input.position->x).arg(input.position->y);

            const Result result = desktop.record(call);
            if (result && isButton)
                desktop.showToHooks(input.value, input.action == input.ButtonDown);
            return result;
        }

        bool isNumLockOn() override { return desktop.numLock; }
    };

    struct Pointer : Fake<platform::Pointer>
    {
        using Fake::Fake;

        platform::Result<platform::Point> position() override
        {
            if (desktop.pointerError)
                return *desktop.pointerError;
            return platform::Point{desktop.pointer.x(), desktop.pointer.y()};
        }
        Result moveTo(platform::Point position) override
        {
            desktop.pointer = {position.x, position.y};
            return desktop.record(QString("move to %1,%2").arg(position.x).arg(position.y));
        }
        Result hide() override
        {
            const Result result = desktop.record("hide");
            if (result && desktop.whileHidden)
                desktop.whileHidden();
            return result;
        }
        Result show() override { return desktop.record("show"); }
    };

    struct Windows : Fake<platform::WindowControl>
    {
        using Fake::Fake;
        using Id = platform::WindowId;

        std::optional<Id> foregroundWindow() override { return desktop.foregroundWindow; }
        std::optional<Id> windowAt(platform::Point) override { return desktop.windowUnderPointer; }
        platform::Result<Id> focusWindow() override { return Id(3); }

        Result show(Id window, ShowState state) override
        {
            const char *const verbs[] = {"maximize", "minimize", "restore"};
            return record(verbs[int(state)], window);
        }
        Result activate(Id window) override { return record("activate", window); }
        Result close(Id window) override { return record("close", window); }
        Result post(Id focus, unsigned message) override
        {
            return record(QString("post %1 to").arg(message), focus);
        }

        Result record(const QString &verb, Id window)
        {
            return desktop.record(verb + ' ' + QString::number(window));
        }
    };

    platform::InputFilter *m_filter = nullptr;
    QStringList m_calls;
};
