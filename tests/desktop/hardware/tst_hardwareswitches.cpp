#include "desktop/environment/settingswindow.h"
#include "support/desktop/scanning.h"
#include "support/desktop/switches.h"
#include "support/devices/gamepad.h"
#include "support/devices/radioreceiver.h"
#include "support/devices/usbbus.h"

#include <optional>

using namespace desktop;
using namespace simulated;

namespace {

/// A stored button of the given source that types a text, and repeats quickly while held.
QJsonObject typing(const QString &text, QJsonObject source)
{
    source["displayName"] = "Types " + text;
    source["pressCount"] = 1;
    source["repeatDelay"] = 300;
    source["currentActuator"] = "TextActuator";
    source["textActuator"] = texts({text});
    return source;
}

QJsonObject controllerButton(int number)
{
    return {{"DIDButton", true}, {"ownerGUID", Gamepad::guid}, {"buttonNbr", number}};
}

int releases(const Program &program)
{
    return program.log().count("Button::release");
}

} // namespace

class HardwareSwitches : public QObject
{
    Q_OBJECT

private slots:
    void newSwitchesGetPanelsAndOutlastTheirDevices()
    {
        UsbBus bus;
        const RadioReceiver receiver;
        const Gamepad gamepad;
        bus.plug(receiver.device(), radioReceiver);
        gamepad.plug();
        SettingsWindow program;
        bus.exposeTo(program.environment);
        gamepad.exposeTo(program.environment);
        program.start();
        program.element("Connected: ttyUSB0\nEasywave, Eldat\nRevision: 2a, S/N: 0042");
        program.element(QString("USB device name: Switch box\nDevice GUID: ") + Gamepad::guid);
        program.waitUntilEditable();

        receiver.tap("12,C");
        AWAIT_EQUAL(releases(program), 1);
        gamepad.hold({3, 12}); // Only the first twelve can be switches.
        program.waitForLog("adding button b. btnNUmb 3");
        gamepad.release();
        screenshot("hardware switches");

        bus.unplug();
        gamepad.unplug();
        program.saveAndRestart();
        program.element("Communication error: No devices");
        QCOMPARE(program.root()
                     .findAll([](const Element &e) { return e.name() == "Remove this button"; })
                     .size(),
                 2);
        const QJsonArray buttons = program.document("config")["buttons"].toArray();
        QCOMPARE(buttons[0]["serial"].toInt(), 0x4A);
        QCOMPARE(buttons[1]["buttonNbr"].toInt(), 3);
    }

    void aMuteReceiverHoldsUpNeitherTheOtherSwitchesNorTheEnd()
    {
        UsbBus bus;
        RadioReceiver receiver;
        receiver.setMute(true);
        bus.plug(receiver.device(), radioReceiver);
        const Gamepad gamepad;
        gamepad.plug();
        Program program;
        bus.exposeTo(program.environment);
        gamepad.exposeTo(program.environment);
        startWithSwitches(
            program, {switchOn(F5, "Key", keyboardFunction()), typing("a", controllerButton(0))},
            {}, {});
        const auto tries = [&] { return receiver.received().count("ID?\r"); };
        AWAIT(tries() > 0);

        const Editor editor;
        gamepad.hold({0});
        AWAIT(editor.text().startsWith('a'));
        gamepad.release();
        Keyboard(program, "F5").choose("b");
        AWAIT(editor.text().endsWith('b'));
        // All of that while the receiver was tried: its ten tries take twenty seconds.
        QVERIFY(!program.shows("Communication error: Device not found"));

        program.element("Find devices").activate();
        AWAIT_EQUAL(program.log().count("Opening device"), 2);
        const int triesBefore = tries();
        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
        QVERIFY2(tries() - triesBefore < 5, "The program waited for the receiver before it ended");
    }

    void aRadioKeyWorksAgainWhenTheReceiverIsPluggedInAgain()
    {
        UsbBus bus;
        std::optional<RadioReceiver> receiver(std::in_place);
        bus.plug(receiver->device(), radioReceiver);
        Program program;
        bus.exposeTo(program.environment);
        startWithSwitches(program, {typing("r", {{"eldatButton", true}, {"serial", 0x4A}})}, {},
                          {});
        program.waitForLog("found 4 positions");
        Editor editor;
        receiver->hold("12,C");
        AWAIT(editor.text().startsWith("rrr"));

        receiver->send("REC,1");
        receiver.reset();
        bus.unplug();
        program.waitForLog("EldatDevice::onReaderError");
        receiver.emplace();
        bus.plug(receiver->device(), radioReceiver);
        AWAIT_EQUAL(program.log().count("found 4 positions"), 2); // with nobody to click

        const QString before = editor.text();
        receiver->tap("12,C");
        AWAIT(editor.text().size() > before.size());
    }

    void aControllerPulledWithAButtonDownLetsGo()
    {
        const Gamepad gamepad;
        gamepad.plug();
        Program program;
        gamepad.exposeTo(program.environment);
        startWithSwitches(program,
                          {typing("a", controllerButton(0)), typing("b", controllerButton(11))});
        const Editor editor;
        gamepad.hold({0});
        AWAIT(editor.text().startsWith("aaa"));
        QCOMPARE(releases(program), 0);

        gamepad.unplug();
        AWAIT_EQUAL(releases(program), 1);
        gamepad.hold({11}); // plugged in again
        AWAIT(editor.text().endsWith('b'));
    }

    void aRadioTargetIsSetUpAndSendsAmidTelegrams()
    {
        UsbBus bus;
        RadioReceiver receiver;
        bus.plug(receiver.device(), radioReceiver);
        SettingsWindow program({{"acceptNewButtons", false}});
        bus.exposeTo(program.environment);
        program.start();
        program.openEnvironmentPage();
        program.addDevice("Socket", "Eldat");
        program.scrollTo("Key", "combo box").click();
        program.click("B", "list item");
        screenshot("radio target");

        receiver.hold("12,C");
        const QString command = program.scrollTo("Execute this device", "text").text();
        program.runAgain(command.mid(command.indexOf("-m -b")).split(' '));
        AWAIT_EQUAL(receiver.received().count("TXP,01,B\r"), 10);
    }
};

QTEST_GUILESS_MAIN(HardwareSwitches)
#include "tst_hardwareswitches.moc"
