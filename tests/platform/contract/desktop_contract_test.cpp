#include "fixtures.h"
#include "platform/appearance.h"
#include "platform/injection.h"
#include "platform/key_codes.h"
#include "platform/monitor_power.h"
#include "platform/windows_key_lock.h"
#include "steps.h"

#include <atomic>
#include <mutex>

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class OpenWindowContract : public testing::Test
{
protected:
    using State = TestWindow::State;
    using ShowState = WindowControl::ShowState;

    void SetUp() override { ASSERT_TRUE(activate(*window)); }

    /// A new window can be activated only once the desktop has taken it on.
    bool activate(const TestWindow &target)
    {
        return eventually([&] {
            return windows->activate(target.id()) && windows->foregroundWindow() == target.id()
                   && windows->focusWindow().valueOr(0) == target.control();
        });
    }

    bool becomes(State state)
    {
        return eventually([&] { return window->state() == state; });
    }

    const std::unique_ptr<WindowControl> windows = createWindowControl();
    const std::unique_ptr<TestWindow> window = openTestWindow({200, 200});
};

TEST_F(OpenWindowContract, EachWindowIsFoundAtItsPlaceAndTakesTheFocusInTurn)
{
    const auto other = openTestWindow({500, 200});
    ASSERT_TRUE(activate(*other));
    EXPECT_TRUE(eventually([&] { return windows->windowAt({300, 300}) == window->id(); }));
    EXPECT_TRUE(eventually([&] { return windows->windowAt({600, 300}) == other->id(); }));
    EXPECT_TRUE(activate(*window));
}

TEST_F(OpenWindowContract, AMinimizedWindowIsRestoredToWhatItWas)
{
    const std::pair<ShowState, State> steps[] = {
        {ShowState::Maximized, State::Maximized}, {ShowState::Minimized, State::Minimized},
        {ShowState::Restored, State::Maximized},  {ShowState::Restored, State::Normal},
        {ShowState::Minimized, State::Minimized}, {ShowState::Restored, State::Normal},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(&step - steps);
        ASSERT_TRUE(succeeded(windows->show(window->id(), step.first)));
        ASSERT_TRUE(becomes(step.second));
    }
}

TEST_F(OpenWindowContract, AWindowIsAskedToCloseAndIsThenGone)
{
    ASSERT_TRUE(succeeded(windows->close(window->id())));
    ASSERT_TRUE(becomes(State::Closed));
    EXPECT_FALSE(windows->close(window->id()));
}

TEST_F(OpenWindowContract, AMessageGoesToTheControlWithTheFocus)
{
    const Result<WindowId> focus = windows->focusWindow();
    ASSERT_TRUE(succeeded(focus));
    for (const unsigned message : {WindowControl::Cut, WindowControl::Copy, WindowControl::Paste})
        EXPECT_TRUE(succeeded(windows->post(*focus, message)));
    constexpr WindowId vanished = 0x1FFFFFF0;
    EXPECT_FALSE(windows->post(0, WindowControl::Paste));
    EXPECT_FALSE(windows->post(vanished, WindowControl::Paste));

    // Once this one has arrived, so would have any that went astray.
    EXPECT_TRUE(succeeded(windows->post(*focus, WindowControl::Copy)));
    EXPECT_TRUE(eventually([&] { return window->requests().size() >= 4; }));
    EXPECT_THAT(window->requests(), ElementsAre(WindowControl::Cut, WindowControl::Copy,
                                                WindowControl::Paste, WindowControl::Copy));
}

TEST_F(OpenWindowContract, TheWindowsKeyLockStopsThemButNotASwitchAndLeavesNoneDown)
{
    const auto injector = createInputInjector();
    const auto press = [&](int key, bool down) {
        ASSERT_TRUE(succeeded(injector->send({{KeyInput::VirtualKey, std::uint16_t(key), down}})));
    };
    const auto tap = [&](int key) {
        press(key, true);
        press(key, false);
    };
    // The marker key comes last: once it has reached the window, so would have the others.
    const auto keysUntil = [this](int marker) {
        std::vector<int> keys;
        eventually([&] {
            keys = window->keys();
            return !keys.empty() && keys.back() == -marker;
        });
        return keys;
    };
    RecordingFilter switches({vk::LeftWindows});
    const auto hooks = createInputHooks();
    press(vk::RightWindows, true);
    ASSERT_TRUE(succeeded(hooks->install(InputHooks::Device::Keyboard, switches)));
    auto lock = lockWindowsKeys();
    ASSERT_TRUE(succeeded(lock));

    press(vk::RightWindows, false);
    tap(vk::LeftWindows);
    tap(vk::RightWindows);
    tap(F5);
    EXPECT_THAT(keysUntil(F5), ElementsAre(vk::RightWindows, -vk::RightWindows, F5, -F5));
    EXPECT_THAT(switches.injected(),
                ElementsAre(-vk::RightWindows, vk::LeftWindows, -vk::LeftWindows, vk::RightWindows,
                            -vk::RightWindows, F5, -F5));

    lock->reset();
    tap(vk::RightWindows);
    EXPECT_THAT(keysUntil(vk::RightWindows), ElementsAre(vk::RightWindows, -vk::RightWindows, F5,
                                                         -F5, vk::RightWindows, -vk::RightWindows));
}

template <typename T>
bool isExplainedRefusal(const Result<T> &result)
{
    return !result && result.error().code != 0 && !result.error().text.empty();
}

TEST(AppearanceContract, ThePrivateDesktopIsComposited)
{
    EXPECT_TRUE(isAlwaysComposited() || isComposited().valueOr(false));
    EXPECT_TRUE(succeeded(isComposited()));
}

TEST(AppearanceContract, HighContrastIsOffOrCanBeNeitherReadNorSet)
{
    if (const Result<bool> on = isHighContrastOn()) {
        EXPECT_FALSE(*on);
    } else {
        EXPECT_TRUE(isExplainedRefusal(on));
        EXPECT_TRUE(isExplainedRefusal(setHighContrast(true)));
    }
}

TEST(AppearanceContract, TheTaskBarsDelayIsKeptOrCanBeNeitherReadNorSet)
{
    if (const auto before = taskbarPreviewDelay()) {
        EXPECT_TRUE(succeeded(setTaskbarPreviewDelay(100s)));
        EXPECT_EQ(taskbarPreviewDelay().valueOr(1ms), 100s);
        EXPECT_TRUE(succeeded(setTaskbarPreviewDelay(*before)));
        EXPECT_EQ(taskbarPreviewDelay().valueOr(1ms), *before);
    } else {
        EXPECT_TRUE(isExplainedRefusal(before));
        EXPECT_TRUE(isExplainedRefusal(setTaskbarPreviewDelay(100s)));
    }
}

/// The private desktop's X server has no power management, so the Linux backend refuses there.
TEST(MonitorPowerContract, AWatchStartsAndEndsInSilenceOrIsRefused)
{
    std::atomic<int> reports = 0;
    for (int round = 0; round < 2; ++round) {
        const auto watch = watchMonitorPower([&](bool) { ++reports; });
        EXPECT_TRUE(watch ? *watch != nullptr : isExplainedRefusal(watch));
    }
    EXPECT_EQ(reports, 0);
}

TEST(MonitorPowerContract, OnlyAChangeOfTheMonitorsPowerIsReported)
{
    std::mutex mutex;
    std::vector<bool> reports;
    const auto reported = [&] {
        const std::lock_guard lock(mutex);
        return reports;
    };
    const auto watch = watchMonitorPower([&](bool on) {
        const std::lock_guard lock(mutex);
        reports.push_back(on);
    });
    const std::unique_ptr<TestMonitor> monitor = testMonitor();
    if (!monitor) {
        EXPECT_TRUE(isExplainedRefusal(watch));
        return;
    }
    ASSERT_TRUE(succeeded(watch));

    using Event = TestMonitor::Event;
    // Each time, the last event is the one change: had an earlier one been reported, it would
    // stand before it.
    for (const Event event : {Event::On, Event::OtherSetting, Event::On, Event::Off})
        monitor->report(event);
    EXPECT_TRUE(eventually([&] { return reported() == std::vector{false}; }));
    for (const Event event : {Event::Off, Event::OtherSetting, Event::Off, Event::On})
        monitor->report(event);
    EXPECT_TRUE(eventually([&] { return reported() == std::vector{false, true}; }));
}

} // namespace
