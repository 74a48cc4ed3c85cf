#include "settingswindow.h"
#include "support/desktop/scanning.h"
#include "support/desktop/switches.h"
#include "support/devices/storedtargets.h"

#include <QFile>

using namespace desktop;
using namespace simulated;

class UsingDevices : public QObject
{
    Q_OBJECT

private slots:
    void oneSwitchChoosesAmongDevices()
    {
        Gateway gateway;
        Program program;
        const QString tool = program.path("BJ Control/PerseoCmd.exe");
        putFile(tool, "#!/bin/sh\necho \"$@\" >>\"$0.calls\"\n");
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);

        const QJsonArray targets{codeSwitchTarget(1, "Fan", gateway), lampTarget(2, gateway),
                                 storedTarget(3, "Door", 3, {{"command", "PerseoCmd.exe -p 4 5"}})};
        startWithSwitches(program, {switchOn(F5, "Device", deviceFunction({1, 2, 3}))},
                          {{"targets", targets},
                           {"telldusDevices", gatewayRecords(gateway)},
                           {"perseoLocation", '"' + tool + '"'},
                           {"stepping", briskScanning()}});
        AWAIT(gateway.received.contains("GET /api/devices/list?supportedMethods=7"));

        const ScanningWindow devices(program, "F5", "Favorites");
        devices.chooseEntry("Lamp");
        AWAIT(gateway.lampIsOn);
        devices.chooseEntry("Door");
        AWAIT_EQUAL(contentOf(tool + ".calls"), "-p 4 5\n");
        QVERIFY(!program.log().contains("secret"));
    }

    void aCycleIsWatchedAndCancelled()
    {
        const Gateway gateway;
        QJsonObject blinds = codeSwitchTarget(1, "Blinds", gateway);
        blinds["cycles"] = 10;
        blinds["cyclePeriod"] = 3'600'000;
        Program program;
        startWithSwitches(program, {switchOn(F5, "Device", deviceFunction({1}))},
                          {{"targets", QJsonArray{blinds}}});
        program.waitForLog("failed to refresh token");
        const Editor editor;

        tapKey("F5");
        AWAIT(gateway.received.join().endsWith("uniti1s6:methodi1ss"));
        program.element("1/10");
        screenshot("cycling");
        QVERIFY(editor.hasFocus());
        program.click("Cancel");
        AWAIT(!program.shows("1/10"));
    }

    void aTargetRunsFromTheCommandLineThatThePageShows()
    {
        const Gateway gateway;
        SettingsWindow program({{"targets", QJsonArray{codeSwitchTarget(7, "Fan", gateway)}}});
        program.start();
        program.element("Authenticate");
        program.openEnvironmentPage();
        program.scrollTo("Fan", "push button").click();
        const Element field = program.scrollTo("Execute this device", "text");
        AWAIT(field.text().endsWith(" -m -b -1 -f 0 -t 7"));

        QProcess shell;
        shell.setProcessEnvironment(program.environment);
        shell.start("sh", {"-c", field.text()});
        AWAIT(gateway.received.join().endsWith("uniti7s6:methodi1ss"));
        QVERIFY(shell.state() == QProcess::NotRunning || shell.waitForFinished(patienceMs));
    }
};

QTEST_GUILESS_MAIN(UsingDevices)
#include "tst_usingdevices.moc"
