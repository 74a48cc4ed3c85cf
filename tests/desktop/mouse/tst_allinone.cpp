#include "support/desktop/loudspeaker.h"
#include "support/desktop/scanning.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QFile>

using namespace desktop;

class AllInOneTest : public QObject
{
    Q_OBJECT

private slots:
    void oneKeyRaisesTheAlarmStopsItAndThenTypes()
    {
        QJsonObject button = switchOn(F5, "AllInOne", {});
        button["alarmActuator"] =
            QJsonObject{{"alarmMessage", "Please come here"}, {"doublePressInterval", patienceMs}};
        button["textActuator"] = texts({"Thank you"});
        Program program;
        startWithSwitches(program, {button}, {{"stepping", briskScanning()}});
        const ScanningWindow functions(program, "F5", "Favorites");
        Editor editor;
        Loudspeaker loudspeaker;

        functions.chooseEntry("Alarm");
        AWAIT(program.shows("Please come here"));
        AWAIT(loudspeaker.hasSounded());
        tapKey("F5");
        AWAIT(program.shows("Press again to stop"));
        screenshot("alarm");
        tapKey("F5");
        AWAIT(!program.shows("Stop alarm"));

        functions.chooseEntry("Text");
        AWAIT_EQUAL(editor.text(), "Thank you");
    }

    void oneKeySendsAHotkeyAndOpensAFavorite()
    {
        Program program;
        program.writeFile("../Velmora/Sorvane Switch/Shortcuts/Radio.desktop",
                          QString("[Desktop Entry]\nName=Radio\nExec=touch \"%1\"\n")
                              .arg(program.path("opened"))
                              .toUtf8());
        const QJsonObject capitalA{{"active", true}, {"vkCode", 'A'}, {"useShift", true}};
        const QJsonObject radio{{"active", true}, {"name", "Radio"}, {"position", 0}};
        QJsonObject button = switchOn(F5, "AllInOne", {});
        button["hotkeyActuator"] = QJsonObject{{"items", QJsonArray{capitalA}}};
        button["favoriteActuator"] = QJsonObject{{"active", QJsonArray{radio}}};
        startWithSwitches(program, {button}, {{"stepping", briskScanning()}});
        const ScanningWindow functions(program, "F5", "Favorites");
        Editor editor;

        functions.chooseEntry("Hotkey");
        AWAIT_EQUAL(editor.text(), "A");
        functions.chooseEntry("Favorite");
        AWAIT(QFile::exists(program.path("opened")));
    }
};

QTEST_GUILESS_MAIN(AllInOneTest)
#include "tst_allinone.moc"
