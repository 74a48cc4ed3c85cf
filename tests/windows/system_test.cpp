#include "platform/appearance.h"
#include "platform/autostart.h"
#include "platform/com.h"
#include "platform/debug_output.h"
#include "platform/serial.h"
#include "platform/ui_automation.h"
#include "platform/voices.h"
#include "platform/windows/error.h"
#include "platform/windows/registry.h"
#include "platform/windows/text.h"
#include "tests/platform/contract/fixtures.h"
#include "tests/platform/contract/steps.h"

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

TEST(System, AnErrorHasTheSystemsTextIfThereIsOne)
{
    SetLastError(ERROR_ACCESS_DENIED);
    const Error denied = systemError();
    EXPECT_EQ(denied.code, 5);
    EXPECT_EQ(denied.text, "Access denied.");
    EXPECT_EQ(systemError(0x2FFFFFFF).text, "");
}

TEST(System, TheDebuggerGetsTheText)
{
    static std::string shown;
    void *const debugger = AddVectoredExceptionHandler(1, [](EXCEPTION_POINTERS *raised) -> LONG {
        const EXCEPTION_RECORD &record = *raised->ExceptionRecord;
        if (record.ExceptionCode == DWORD(DBG_PRINTEXCEPTION_C))
            shown = reinterpret_cast<const char *>(record.ExceptionInformation[1]);
        return EXCEPTION_CONTINUE_SEARCH;
    });
    writeDebugOutput("100%s\n");
    RemoveVectoredExceptionHandler(debugger);
    EXPECT_EQ(shown, "100%s\n");
}

TEST(System, TheAutostartValueIsAQuotedPathThatWindowsWillRun)
{
    const auto value = [] {
        return readRegistryText(HKEY_CURRENT_USER,
                                LR"(Software\Microsoft\Windows\CurrentVersion\Run)", L"Name")
            .valueOr("none");
    };
    EXPECT_FALSE(setAutostartEntry("Name", "C:/" + std::string(255, 'a'), ""));
    EXPECT_EQ(value(), "none");

    const fs::path program = fs::u8path("C:/My Ж/a.exe");
    EXPECT_TRUE(setAutostartEntry("Name", program, "--minimized"));
    EXPECT_EQ(value(), R"("C:\My Ж\a.exe" --minimized)");
    EXPECT_TRUE(setAutostartEntry("Name", program, ""));
    EXPECT_EQ(value(), R"("C:\My Ж\a.exe")");
}

/// The contract lets a system refuse these; Windows must not.
TEST(System, TheAppearanceSettingsExist)
{
    EXPECT_TRUE(isAlwaysComposited());
    EXPECT_TRUE(succeeded(isHighContrastOn()));
    EXPECT_EQ(taskbarPreviewDelay().valueOr(1ms), 0ms);
}

/// Windows asks after each device's name, which it may not tell; on Linux, a device has the name
/// that it gives itself, if any.
TEST(System, AUsbDeviceWhoseNameCannotBeReadIsLeftOutAndReported)
{
    const auto usb = testUsbBus();
    usb->plug({0x155A, 0x1006, "00A1", "Maker", ""});
    const UsbSerialPorts found = usbSerialPorts(0x155A, 0x1006).valueOr({});
    EXPECT_THAT(found.ports, testing::IsEmpty());
    EXPECT_THAT(found.failures, ElementsAre(FieldsAre("SetupDiGetDeviceProperty", testing::_)));
}

/// Wine has the classes' shells only, which stand in for a damaged installation.
TEST(System, SpeechAndUiAutomationThatDoNotWorkFailCleanly)
{
    ASSERT_TRUE(succeeded(initialiseCom()));
    if (const auto voice = createSpeechService()->createVoice([](const VoiceEvent &) {})) {
        EXPECT_FALSE((*voice)->speak("Hello"));
        EXPECT_FALSE((*voice)->select({"", "Nobody"}));
    }
    EXPECT_FALSE(createUiAutomation([] {}));
    uninitialiseCom();
}

} // namespace
