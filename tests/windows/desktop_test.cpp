#include "platform/injection.h"
#include "platform/key_codes.h"
#include "platform/window_control.h"
#include "platform/windows/text.h"
#include "tests/platform/contract/fixtures.h"
#include "tests/platform/contract/steps.h"

#include <windows.h>

using namespace platform;

namespace {

/// A text field in a window of its own thread, with the focus.
class Desktop : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(eventually([this] {
            return windows->activate(window->id())
                   && windows->focusWindow().valueOr(0) == window->control();
        }));
    }

    std::string text() const
    {
        wchar_t content[100];
        return toUtf8({content, std::size_t(GetWindowTextW(field, content, std::size(content)))});
    }

    void tap(KeyInput::Form form, std::uint16_t code)
    {
        ASSERT_TRUE(succeeded(injector->send({{form, code, true}, {form, code, false}})));
    }

    const std::unique_ptr<TestWindow> window = openTestWindow({200, 200});
    const HWND field = reinterpret_cast<HWND>(window->control());
    const std::unique_ptr<WindowControl> windows = createWindowControl();
    const std::unique_ptr<InputInjector> injector = createInputInjector();
};

TEST_F(Desktop, KeysTypeIntoTheFocusUnlessTheyAreSwallowed)
{
    RecordingFilter filter({'X'});
    const auto hooks = createInputHooks();
    ASSERT_TRUE(succeeded(hooks->install(InputHooks::Device::Keyboard, filter)));

    tap(KeyInput::VirtualKey, 'A');
    tap(KeyInput::VirtualKey, 'X');
    tap(KeyInput::ScanCode, 0x30);
    for (const char16_t unit : std::u16string(u"äЖ😀"))
        tap(KeyInput::Unicode, unit);
    EXPECT_TRUE(eventually([this] { return text() == "abäЖ😀"; })) << text();
}

} // namespace
