#include "settingswindow.h"
#include "support/devices/simulatedgateway.h"
#include "support/devices/simulatedtransmitter.h"
#include "support/devices/usbbus.h"

#include <QDir>

using namespace desktop;

namespace {

/// Stands in for the browser: returns the file in which it notes the address that it is given.
QString installBrowser(Program &program)
{
    const QString opener = QDir::tempPath() + "/xdg-open";
    putFile(opener, "#!/bin/sh\nprintf %s \"$1\" >\"$0.address\"\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
    program.environment.insert("PATH", QDir::tempPath() + ':' + program.environment.value("PATH"));
    return opener + ".address";
}

} // namespace

class SettingUpDevices : public QObject
{
    Q_OBJECT

private slots:
    void aGatewayIsAuthorisedAndSwitchesALamp()
    {
        SettingsWindow program;
        const QString browsed = installBrowser(program);
        program.start();
        program.waitForLog("Seeking IRDB devices");

        simulated::Gateway gateway;
        program.click("Find devices");
        program.click("Authenticate");
        program.click("Cancel");
        AWAIT(program.element("Authenticate").is(Element::State::Enabled));
        program.click("Authenticate");
        program.element(gateway.approvalUrl);
        screenshot("authentication");
        program.click(gateway.approvalUrl);
        AWAIT_EQUAL(contentOf(browsed), gateway.approvalUrl);
        gateway.approve();
        program.click("OK");
        AWAIT(!program.shows("Authenticate"));

        program.openEnvironmentPage();
        program.addDevice("Ceiling", "Tellstick Live!");
        program.press("On");
        AWAIT(gateway.lampIsOn);
        screenshot("environment-page");

        program.addDevice("Socket", "Tellstick offline");
        program.press("Learn");
        AWAIT(gateway.received.contains(
            "4:sendh8:protocol7:arctech5:modela:codeswitch5:house1:A4:uniti1s6:methodi20ss"));
        QVERIFY(!program.log().contains("secret"));

        gateway.received.clear();
        program.saveAndRestart();
        QVERIFY(!program.readFile("config.json").contains("secret"));
        AWAIT(gateway.received.contains("GET /api/devices/list?supportedMethods=7"));
        program.openEnvironmentPage();
        program.press("Send signal");
        AWAIT(!gateway.lampIsOn);
        QVERIFY(!program.shows("Authenticate") && !program.log().contains("secret"));
    }

    void anInfraredCodeIsLearntAndSent_data()
    {
        QTest::addColumn<bool>("throughServer");
        QTest::newRow("directly") << false;
        QTest::newRow("through the server") << true;
    }
    void anInfraredCodeIsLearntAndSent()
    {
        QFETCH(bool, throughServer);
        std::unique_ptr<simulated::IrTransPeer> transmitter;
        if (throughServer)
            transmitter = std::make_unique<simulated::IrTransServer>();
        else
            transmitter = std::make_unique<simulated::Transmitter>();
        transmitter->splitsAnswers = true;

        SettingsWindow program;
        program.start();
        program.waitForLog("Added IrTrans device");
        program.openEnvironmentPage();
        program.addDevice("Television", "IrTrans");
        program.press("learnCommand");
        program.element("Has command");

        program.saveAndRestart();
        program.waitForLog("Added IrTrans device");
        program.runAgain({"-m", "-b", "-1", "-f", "0", "-t", "Television"});
        program.waitForLog(R"(Error: device target "Television" is not a valid id string)");
        program.runAgain({"-m", "-b", "-1", "-f", "0", "-t", "0"});
        AWAIT(transmitter->received.contains("Asndhex H1A2B3C4D\r"));
    }

    void aZWaveGroupIsAddedAndToggled()
    {
        const simulated::ZWaveBox box;
        simulated::UsbBus bus;
        bus.plug(box, simulated::zWaveBridge);
        SettingsWindow program;
        bus.exposeTo(program.environment);
        program.start();
        const QString statusRow = "Connected: ttyUSB0\nHouseMate Z-Wave Controller\nID: ZCB1234";
        program.element(statusRow);

        program.openEnvironmentPage();
        program.press("Add device");
        program.element("Add device: successful");
        program.scrollTo("zwave grp 2", "push button");
        screenshot("z-wave");

        program.saveAndRestart();
        program.element(statusRow);
        program.openEnvironmentPage();
        program.press("Send signal");
        program.press("Send signal");
        AWAIT(box.received.join().endsWith("GROUP 02=1\nGROUP 02=0\n"));

        program.press("Close", MouseButton::WheelUp);
        AWAIT(!program.shows(statusRow));
        program.press("Find devices", MouseButton::WheelUp);
        program.element(statusRow);
    }
};

QTEST_GUILESS_MAIN(SettingUpDevices)
#include "tst_settingupdevices.moc"
