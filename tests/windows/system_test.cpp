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
#include "tests/platform/contract/steps.h"

#include <setupapi.h>

#include <devpkey.h>

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

void putText(HKEY root, const wchar_t *key, const wchar_t *name, const std::wstring &text)
{
    ASSERT_EQ(RegSetKeyValueW(root, key, name, REG_SZ, text.c_str(), DWORD(text.size() + 1) * 2),
              ERROR_SUCCESS);
}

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

TEST(System, OnlyThePortsOfTheVirtualPortDriverAreListed)
{
    constexpr auto portMap = LR"(HARDWARE\DEVICEMAP\SERIALCOMM)";
    putText(HKEY_LOCAL_MACHINE, portMap, LR"(\Device\USBSER000)", L"COM4");
    putText(HKEY_LOCAL_MACHINE, portMap, LR"(\Device\VCP0)", L"COM5");
    putText(HKEY_LOCAL_MACHINE, portMap, LR"(\Device\VCP1)", L"COM12");
    EXPECT_THAT(virtualSerialPorts().valueOr({}), ElementsAre("COM5", "COM12"));

    EXPECT_TRUE(isSerialPortName("COM12"));
}

/// Enters a device into the system's list, as its driver would.
void plugIn(const wchar_t *instanceId, const wchar_t *friendlyName, const wchar_t *portName)
{
    const GUID portsClass{0x4D36E978, 0xE325, 0x11CE, {0xBF, 0xC1, 8, 0, 0x2B, 0xE1, 0x03, 0x18}};
    const Owned<HDEVINFO, SetupDiDestroyDeviceInfoList> set(
        SetupDiCreateDeviceInfoList(&portsClass, nullptr));
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    ASSERT_TRUE(
        SetupDiCreateDeviceInfoW(set.get(), instanceId, &portsClass, nullptr, nullptr, 0, &device));
    ASSERT_TRUE(SetupDiRegisterDeviceInfo(set.get(), &device, 0, nullptr, nullptr, nullptr));

    // The headers of MinGW-w64 do not declare it.
    using Setter = BOOL WINAPI(HDEVINFO, SP_DEVINFO_DATA *, const DEVPROPKEY *, DEVPROPTYPE,
                               const void *, DWORD, DWORD);
    const auto setProperty = reinterpret_cast<Setter *>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"setupapi"), "SetupDiSetDevicePropertyW")));
    const auto describe = [&](const DEVPROPKEY &key, const std::wstring &text) {
        setProperty(set.get(), &device, &key, DEVPROP_TYPE_STRING, text.c_str(),
                    DWORD(text.size() + 1) * 2, 0);
    };
    describe(DEVPKEY_Device_Manufacturer, L"Maker");
    if (friendlyName)
        describe(DEVPKEY_Device_FriendlyName, friendlyName);
    const RegistryKey hardware(SetupDiCreateDevRegKeyW(set.get(), &device, DICS_FLAG_GLOBAL, 0,
                                                       DIREG_DEV, nullptr, nullptr));
    if (portName)
        putText(hardware.get(), nullptr, L"PortName", portName);
}

TEST(System, TheUsbPortsOfOneMakeAreFound)
{
    plugIn(LR"(USB\VID_155A&PID_1006\00A1)", L"Receiver (COM3)", L"COM3");
    plugIn(LR"(USB\VID_155A&PID_1006\00A2)", L"Without a port", nullptr);
    plugIn(LR"(USB\VID_155A&PID_1006\00A3)", nullptr, L"COM4");
    plugIn(LR"(USB\VID_155A&PID_1007\00A4)", L"Another product", L"COM5");

    const UsbSerialPorts found = usbSerialPorts(0x155A, 0x1006).valueOr({});
    EXPECT_THAT(found.ports, ElementsAre(FieldsAre(R"(USB\VID_155A&PID_1006\00A1)", "00A1",
                                                   "Receiver (COM3)", "Maker", "COM3")));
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
