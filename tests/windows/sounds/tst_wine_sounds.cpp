// The Windows program under Wine plays its sounds through Qt Multimedia into the desktop's
// loudspeaker.

#include "support/desktop/loudspeaker.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"
#include "support/wine/prefix.h"

using namespace desktop;

class TestWineSounds : public QObject
{
    Q_OBJECT

    WinePrefix windows;
    Program program{WINDOWS_PROGRAMS "/lumoswitch.exe", windows.environment()};

    void startWithSwitches(const QList<QJsonObject> &buttons)
    {
        QJsonArray entries;
        for (QJsonObject entry : buttons) {
            entry["identifier"] = entries.size();
            entries.append(entry);
        }
        program.writeDocument("config", {{"buttons", entries}, {"listenKeyboard", true}});
        program.launch();
        // It listens to its switches from here on.
        program.waitUntilEditable();
    }

    /// A later start of the program hands its command to this one.
    void pressFromTheCommandLine(int button) const
    {
        program.runAgain({"-b", QString::number(button)});
    }

private slots:
    void cleanup()
    {
        program.kill();
        QVERIFY(!program.log().contains("could not play"));
    }

    void alarmIsHeard()
    {
        startWithSwitches({switchOn(F6, "Alarm", {{"alarmMessage", "Please come here"}})});
        Loudspeaker loudspeaker;
        pressFromTheCommandLine(0);
        AWAIT(loudspeaker.hasSounded());
    }

    void pressOfAKeySwitchIsHeard()
    {
        // Shift alone, which changes nothing where it lands.
        QJsonObject button = switchOn(
            F5, "Key", {{"configMode", "Key"}, {"code", 0x2A}, {"isScanCode", true}, {"mod", 0}});
        button["presSoundIndex"] = 1;
        startWithSwitches({button});
        Loudspeaker loudspeaker;
        // Wine hears keys only while one of its windows has the focus.
        QProcess editor;
        windows.start(editor, "notepad");
        AWAIT(runTool("xdotool", {"getwindowfocus", "getwindowname"}) == "Untitled - Notepad");
        tapKey("F5");
        AWAIT(loudspeaker.hasSounded());
        editor.kill();
        editor.waitForFinished(patienceMs);
    }
};

QTEST_GUILESS_MAIN(TestWineSounds)
#include "tst_wine_sounds.moc"
