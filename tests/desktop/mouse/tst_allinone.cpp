#include "support/desktop/loudspeaker.h"
#include "support/desktop/scanning.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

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
};

QTEST_GUILESS_MAIN(AllInOneTest)
#include "tst_allinone.moc"
