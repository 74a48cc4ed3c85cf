// What only X can get wrong, with input from the server's own keyboard and mouse: to the server
// they are hardware, unlike the XTest devices through which xdotool and we inject.

#include "platform/command_line.h"
#include "platform/injection.h"
#include "platform/key_codes.h"
#include "recording_filter.h"

#include <gmock/gmock.h>

// After GoogleTest, whose names Xlib's macros would replace.
#include "platform/linux/x11_requests.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <csignal>

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace keycode {
constexpr int Q = 24, A = 38, Alt = 64, F5 = 71, Right = 114;
}

std::string outputOf(const std::string &command)
{
    const std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    for (int character; (character = fgetc(pipe.get())) != EOF;)
        output += char(character);
    return output;
}

class InputHolder
{
public:
    InputHolder() { EXPECT_EQ(fscanf(m_output.get(), "%d", &m_pid), 1); }
    ~InputHolder() { signal(SIGKILL); }

    void signal(int number) const
    {
        if (m_pid > 0)
            kill(m_pid, number);
    }

private:
    std::unique_ptr<FILE, int (*)(FILE *)> m_output{popen("exec '" INPUT_HOLDER "'", "r"), pclose};
    int m_pid = 0;
};

/// Plays the user, and a program whose window fills the screen and has the focus.
class X11Input : public testing::Test
{
protected:
    X11Input()
    {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask;
        window =
            XCreateWindow(display, DefaultRootWindow(display), 0, 0, 4000, 4000, 0, CopyFromParent,
                          InputOutput, nullptr, CWOverrideRedirect | CWEventMask, &attributes);
        XMapWindow(display, window);
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        XAutoRepeatOff(display);
        XSync(display, False);
    }

    void hook(InputFilter &filter)
    {
        ASSERT_TRUE(hooks->install(InputHooks::Device::Keyboard, filter));
        ASSERT_TRUE(hooks->install(InputHooks::Device::Mouse, filter));
    }

    void key(int keycode, bool down)
    {
        XTestFakeDeviceKeyEvent(display, &m_keyboard, keycode, down, nullptr, 0, CurrentTime);
        XSync(display, False);
    }

    void button(int number, bool down)
    {
        XTestFakeDeviceButtonEvent(display, &m_mouse, number, down, nullptr, 0, CurrentTime);
        XSync(display, False);
    }

    void tap(int keycode)
    {
        key(keycode, true);
        key(keycode, false);
    }

    void click(int number)
    {
        button(number, true);
        button(number, false);
    }

    /// What the window has got since the last call: "+a", "-a", "+button1".
    std::vector<std::string> received()
    {
        hooks->refresh(); // The hooks have seen everything,
        hooks->refresh(); // and the server has done what they asked in answer.
        XSync(display, False);
        std::vector<std::string> events;
        for (XEvent event; XPending(display);) {
            XNextEvent(display, &event);
            const std::string sign =
                event.type == KeyPress || event.type == ButtonPress ? "+" : "-";
            KeySym symbol = NoSymbol;
            if (event.type == ButtonPress || event.type == ButtonRelease) {
                events.push_back(sign + "button" + std::to_string(event.xbutton.button));
            } else if (event.type == KeyPress || event.type == KeyRelease) {
                XLookupString(&event.xkey, nullptr, 0, &symbol, nullptr);
                events.push_back(sign + (symbol ? XKeysymToString(symbol) : "nothing"));
            }
        }
        return events;
    }

    bool isAnythingHeld()
    {
        Window root = 0;
        int position = 0;
        unsigned state = 0;
        XQueryPointer(display, window, &root, &root, &position, &position, &position, &position,
                      &state);
        return state & (ShiftMask | Button1Mask);
    }

    x11::Connection connection;
    Display *display = *connection.display();
    Window window = 0;
    RecordingFilter filter{{F5, 'A', mouse::Left}};
    std::unique_ptr<InputHooks> hooks = createInputHooks();
    std::unique_ptr<InputInjector> injector = createInputInjector();

private:
    XDevice m_mouse{6, 0, nullptr};
    XDevice m_keyboard{7, 0, nullptr};
};

TEST_F(X11Input, NoPressIsLostOrDoubledOrLeaks)
{
    hook(filter);
    std::vector<int> expected;
    for (int i = 0; i < 500; ++i) {
        tap(keycode::F5);
        click(1);
        expected.insert(expected.end(), {F5, -F5, mouse::Left, -mouse::Left});
    }
    EXPECT_THAT(received(), IsEmpty());
    EXPECT_EQ(filter.real(), expected);
}

TEST_F(X11Input, OtherKeysGetThroughWhileASwitchIsHeld)
{
    hook(filter);
    key(keycode::F5, true);
    tap(keycode::Q); // Sometimes before the hooks have ended their grab.
    EXPECT_THAT(received(), ElementsAre("+q", "-q"));
    tap(keycode::Q);
    key(keycode::F5, false);
    EXPECT_THAT(received(), ElementsAre("+q", "-q"));
    EXPECT_THAT(filter.real(), ElementsAre(F5, 'Q', -'Q', 'Q', -'Q', -F5));
}

TEST_F(X11Input, ASwitchWorksWhileAMenuHoldsTheKeyboardAndPointer)
{
    hook(filter);
    ASSERT_EQ(XGrabKeyboard(display, window, False, GrabModeAsync, GrabModeAsync, CurrentTime), 0);
    ASSERT_EQ(XGrabPointer(display, window, False, ButtonPressMask | ButtonReleaseMask,
                           GrabModeAsync, GrabModeAsync, None, None, CurrentTime),
              0);
    tap(keycode::F5);
    click(1);
    EXPECT_THAT(received(), IsEmpty());
    EXPECT_THAT(filter.real(), ElementsAre(F5, -F5, mouse::Left, -mouse::Left));
}

TEST_F(X11Input, AKeyWithAltIsLeftToTheSystem)
{
    hook(filter);
    key(keycode::Alt, true);
    tap(keycode::F5);
    key(keycode::Alt, false);
    EXPECT_THAT(received(), ElementsAre("+Alt_L", "+F5", "-F5", "-Alt_L"));
    EXPECT_THAT(filter.real(), ElementsAre(vk::Alt, -F5, -vk::Alt));
}

TEST_F(X11Input, ADragOutlastsPressesOfTheSameButtonAsASwitch)
{
    ASSERT_TRUE(injector->send(MouseInput{MouseInput::ButtonDown, mouse::Left, {}}));
    hook(filter);
    click(1);
    button(1, true);
    hooks->refresh();
    button(1, false);
    EXPECT_THAT(received(), ElementsAre("+button1"));
    EXPECT_THAT(filter.real(), ElementsAre(mouse::Left, -mouse::Left, mouse::Left, -mouse::Left));

    hooks = createInputHooks();
    ASSERT_TRUE(injector->send(MouseInput{MouseInput::ButtonUp, mouse::Left, {}}));
    EXPECT_THAT(received(), ElementsAre("-button1"));
}

TEST_F(X11Input, AStoppedProcessFreezesNothing)
{
    const InputHolder holder;
    holder.signal(SIGSTOP);
    received();
    tap(keycode::F5);
    click(2);
    tap(keycode::Q);
    click(3);
    EXPECT_THAT(received(), testing::IsSupersetOf({"+Q", "-Q", "+button3", "-button3"}));

    holder.signal(SIGKILL);
    EXPECT_TRUE(eventually([&] { return !isAnythingHeld(); }));
}

TEST_F(X11Input, NoEndOfTheProcessLeavesAnythingHeld)
{
    for (const int ending : {SIGTERM, SIGKILL}) {
        const InputHolder holder;
        EXPECT_TRUE(isAnythingHeld());
        holder.signal(ending);
        EXPECT_TRUE(eventually([&] { return !isAnythingHeld(); })) << "signal " << ending;
    }
}

TEST_F(X11Input, BorrowedKeycodesAreGivenBack)
{
    const auto keymap = [] { return outputOf("xmodmap -pke"); };
    const std::string before = keymap();
    ASSERT_TRUE(injector->send(std::vector{KeyInput{KeyInput::Unicode, u'ж', true}}));
    EXPECT_NE(keymap(), before);
    injector.reset();
    EXPECT_EQ(keymap(), before);
}

TEST_F(X11Input, LettersFollowTheLayout)
{
    hook(filter);
    outputOf("setxkbmap fr");
    hooks->refresh();
    EXPECT_EQ(virtualKeyOfScanCode(scanCodeOfNativeKey(keycode::Q)), 'A');
    tap(keycode::Q);
    tap(keycode::A);
    for (const char16_t character : {u'1', u'@', u'é'})
        EXPECT_TRUE(injector->send(std::vector{KeyInput{KeyInput::Unicode, character, true}}));

    std::vector<std::string> presses = received();
    const auto isRelease = [](const std::string &event) { return event[0] == '-'; };
    presses.erase(std::remove_if(presses.begin(), presses.end(), isRelease), presses.end());
    EXPECT_THAT(presses, ElementsAre("+q", "+Shift_L", "+1", "+at", "+eacute"));
    EXPECT_THAT(filter.real(), ElementsAre('A', -'A', 'Q', -'Q'));
    outputOf("setxkbmap us");
}

TEST(X11KeyCodes, AnExtendedKeyHasItsOwnScanCode)
{
    EXPECT_EQ(scanCodeOfNativeKey(keycode::Right), 0x14DU);
    EXPECT_EQ(scanCodeOfNativeKey(0), 0U);
}

TEST(CommandLine, AQuotedArgumentSurvivesTheShell)
{
    const std::string argument = R"(a b'c"d$HOME`id`\n\ !! *ä)";
    EXPECT_EQ(outputOf("printf %s " + quoteForShell(argument)), argument);
}

} // namespace
