#include "platform/injection.h"
#include "platform/key_codes.h"
#include "platform/window_control.h"
#include "recording_filter.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Device = InputHooks::Device;

namespace {

class InputContract : public testing::Test
{
protected:
    void install(InputFilter &filter)
    {
        ASSERT_TRUE(hooks->install(Device::Keyboard, filter));
        ASSERT_TRUE(hooks->install(Device::Mouse, filter));
    }

    void tap(KeyInput::Form form, std::uint16_t code)
    {
        ASSERT_TRUE(injector->send({{form, code, true}, {form, code, false}}));
    }

    void click(int button)
    {
        ASSERT_TRUE(injector->send(MouseInput{MouseInput::ButtonDown, button, {}}));
        ASSERT_TRUE(injector->send(MouseInput{MouseInput::ButtonUp, button, {}}));
    }

    std::pair<int, int> pointerPosition()
    {
        const Point position = pointer->position().valueOr({-1, -1});
        return {position.x, position.y};
    }

    RecordingFilter passing;
    RecordingFilter swallowing{{vk::NumLock, mouse::Left, mouse::Middle, mouse::Right}};
    std::unique_ptr<InputHooks> hooks = createInputHooks();
    std::unique_ptr<InputInjector> injector = createInputInjector();
    std::unique_ptr<Pointer> pointer = createPointer();
};

TEST_F(InputContract, TheFilterHasSeenInjectedInputOnceWhenSendReturns)
{
    install(swallowing);
    install(swallowing);
    tap(KeyInput::VirtualKey, F5);
    tap(KeyInput::ScanCode, 0x36); // The right Shift.
    tap(KeyInput::ScanCode, 0x14D);
    tap(KeyInput::Unicode, u'ä');
    click(mouse::Right);
    EXPECT_THAT(swallowing.injected(), ElementsAre(F5, -F5, vk::Shift, -vk::Shift, vk::Right,
                                                   -vk::Right, mouse::Right, -mouse::Right));
    hooks.reset();
    EXPECT_THAT(swallowing.real(), IsEmpty());
}

TEST_F(InputContract, OnlyAKeyThatPassesHasItsEffect)
{
    const bool before = injector->isNumLockOn();
    install(swallowing);
    tap(KeyInput::VirtualKey, vk::NumLock);
    EXPECT_EQ(injector->isNumLockOn(), before);

    hooks.reset();
    hooks = createInputHooks();
    install(passing);
    for (const bool expected : {!before, before}) {
        tap(KeyInput::VirtualKey, vk::NumLock);
        EXPECT_TRUE(eventually([&] { return injector->isNumLockOn() == expected; }));
    }
}

TEST_F(InputContract, EachHookIsRemovedOnItsOwn)
{
    EXPECT_FALSE(hooks->remove(Device::Keyboard));
    install(swallowing);
    EXPECT_TRUE(hooks->remove(Device::Keyboard));
    tap(KeyInput::VirtualKey, F5);
    click(mouse::Middle);
    EXPECT_THAT(swallowing.injected(), ElementsAre(mouse::Middle, -mouse::Middle));
}

TEST_F(InputContract, ThePointerMovesInPixelsAndInFractionsOfTheDesktopAlsoHidden)
{
    ASSERT_TRUE(pointer->hide());
    ASSERT_TRUE(pointer->moveTo({120, 80}));
    EXPECT_EQ(pointerPosition(), std::pair(120, 80));
    ASSERT_TRUE(pointer->show());
    ASSERT_TRUE(pointer->moveTo({-5, 80}));
    EXPECT_EQ(pointerPosition(), std::pair(0, 80));

    ASSERT_TRUE(pointer->moveTo({30'000, 30'000}));
    const auto [right, bottom] = pointerPosition();
    ASSERT_TRUE(injector->send(MouseInput{MouseInput::NoAction, 0, Point{32768, 32768}}));
    EXPECT_NEAR(pointerPosition().first, right / 2, 1);
    EXPECT_NEAR(pointerPosition().second, bottom / 2, 1);
}

TEST(WindowContract, TheBareDesktopIsAWindowAndAVanishedOneAnError)
{
    const std::unique_ptr<WindowControl> windows = createWindowControl();
    EXPECT_TRUE(windows->windowAt({5, 5}));
    constexpr WindowId vanished = 0x1FFFFFF0;
    EXPECT_FALSE(windows->close(vanished));
    EXPECT_FALSE(windows->activate(vanished));
    EXPECT_FALSE(windows->show(vanished, WindowControl::ShowState::Maximized));
}

TEST(KeyCodeContract, ScanCodesHaveTheirWindowsMeaning)
{
    const std::pair<unsigned, int> keys[] = {
        {0x01, vk::Escape},
        {0x1E, 'A'},
        {0x39, vk::Space},
        {0x3F, F5},
        {0x2A, vk::Shift},
        {0x11C, vk::Enter},
        {0x11D, vk::Control},
        {0x153, vk::Delete},
        {0x15B, vk::LeftWindows},
        {0, 0},
        {0xFF, 0},
    };
    for (const auto &[scanCode, virtualKey] : keys)
        EXPECT_EQ(virtualKeyOfScanCode(scanCode), virtualKey) << "scan code " << scanCode;
}

} // namespace
