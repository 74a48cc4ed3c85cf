#include "support/desktop/loudspeaker.h"
#include "support/desktop/soundserver.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QFile>
#include <QScopeGuard>

using namespace desktop;

namespace {

/// Shift and the key A, with the chord shown while the switch is held.
QJsonObject capitalA()
{
    return {{"configMode", "Key"}, {"code", 0x1E},         {"isScanCode", true}, {"mod", 1},
            {"text", "A"},         {"showInfoPopup", true}};
}

} // namespace

class PressingASwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void textIsTypedWhileTheSwitchIsStillHeld_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("lock");
        QTest::newRow("NumLock") << int(F5) << "F5"
                                 << "Num_Lock";
        QTest::newRow("CapsLock") << int(F5) << "F5"
                                  << "Caps_Lock";
        QTest::newRow("the switch's own key is in the text") << int(Space) << "space"
                                                             << "";
    }

    void textIsTypedWhileTheSwitchIsStillHeld()
    {
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(QString, lock);
        const QString text = "Yes, 5 Äö ";
        Program program;
        startWithSwitches(program, {switchOn(SwitchCode(code), "Text", texts({text}))});
        Editor editor;
        const auto toggleLock = [&] {
            if (!lock.isEmpty())
                tapKey(lock);
        };
        toggleLock();
        const auto restore = qScopeGuard([&] {
            releaseKey(key);
            toggleLock();
        });

        holdKey(key);
        AWAIT_EQUAL(editor.text(), text);
        releaseKey(key);
        tapKey(key);
        AWAIT_EQUAL(editor.text(), text + text);
    }

    void theLeftMouseButtonIsASwitchAndItsPressIsHeard()
    {
        QJsonObject button = switchOn(LeftMouse, "Text", texts({"click"}));
        button["presSoundIndex"] = 1;
        Program program;
        startWithSwitches(program, {button});
        Loudspeaker loudspeaker;
        Editor editor;
        movePointer(editor.element("Yes").rect().center());
        clickMouse();
        AWAIT_EQUAL(editor.text(), "click");
        QVERIFY(!editor.events().contains("press left"));
        AWAIT(loudspeaker.hasSounded());
    }

    void aSoundServerThatStopsAnsweringHoldsUpOnlyTheSounds()
    {
        QJsonObject button = switchOn(F5, "Text", texts({"Yes", "No"}));
        button["presSoundIndex"] = 1;
        Program program;
        startWithSwitches(program, {button}, {{"stepping", QJsonObject{{"delay", 600000}}}});
        Editor editor;
        QString typed;
        const auto chooseTheFirst = [&] {
            tapKey("F5");
            program.element("No");
            tapKey("F5");
            typed += "Yes";
            AWAIT_EQUAL(editor.text(), typed);
        };
        const auto chooseAndHear = [&] {
            Loudspeaker loudspeaker;
            chooseTheFirst();
            AWAIT(loudspeaker.hasSounded());
        };
        chooseAndHear();

        SoundServer server;
        server.stop();
        for (int choice = 0; choice < 3; ++choice)
            chooseTheFirst();
        server.resume();
        chooseAndHear();

        server.stop();
        chooseTheFirst();
        server.restart();
        chooseAndHear();
    }

    void itEndsWhileTheSoundServerHangs()
    {
        QJsonObject button = switchOn(F5, "Text", texts({"Yes"}));
        button["presSoundIndex"] = 1;
        Program program;
        startWithSwitches(program, {button}, {}, {});
        Editor editor;
        SoundServer server;
        server.stop();
        tapKey("F5");
        tapKey("F5");
        AWAIT_EQUAL(editor.text(), "YesYes");
        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
    }

    void aChordIsShownWhileHeldAndNoExitLeavesItsKeysDown()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Key", capitalA())});
        Editor editor;
        holdKey("F5");
        program.element("Shift + A");
        screenshot("key-window");
        AWAIT_EQUAL(editor.text(), "A");
        releaseKey("F5");
        AWAIT(!program.shows("Shift + A"));

        holdKey("F5");
        AWAIT_EQUAL(editor.text(), "AA");
        program.kill();
        releaseKey("F5");
        tapKey("b");
        AWAIT_EQUAL(editor.text(), "AAb");
    }

    void threeEscapesGiveTheKeysBackAndSaySo()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Text", texts({"x"}))});
        Editor editor;
        const auto escapeThrice = [] { runTool("xdotool", {"key", "Escape", "Escape", "Escape"}); };
        // "Stopped listening input", then "Started listening input"
        const auto announcements = [&] {
            return program.log().count("speak: text: <23 characters>");
        };

        escapeThrice();
        AWAIT_EQUAL(announcements(), 1);
        program.waitForLog("sapi.onStartInputStream");
        tapKey("F5");
        AWAIT(editor.events().contains("press F5"));

        escapeThrice();
        AWAIT_EQUAL(announcements(), 2);
        tapKey("F5");
        AWAIT_EQUAL(editor.text(), "x");
    }

    void oneOfSeveralTextsIsChosenByScanning()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Text", texts({"Yes please", "No thanks"}))},
                          {{"stepping", QJsonObject{{"delay", 600000}}}});
        Editor editor;
        tapKey("F5");
        program.element("No thanks");
        tapKey("F5");
        AWAIT_EQUAL(editor.text(), "Yes please");

        tapKey("F5");
        program.click("No thanks");
        AWAIT_EQUAL(editor.text(), "Yes pleaseNo thanks");
    }

    void favoritesAreScannedInTheStoredOrderAndOneMayVanishMeanwhile()
    {
        Program program;
        const QString folder = "../Velmora/Sorvane Switch/Shortcuts/";
        QJsonArray stored;
        for (const QString name : {"Radio", "Mail", "Books"}) {
            program.writeFile(folder + name + ".desktop",
                              QString("[Desktop Entry]\nName=%1\nExec=touch \"%2\"\n")
                                  .arg(name, program.path(name))
                                  .toUtf8());
            stored.append(
                QJsonObject{{"name", name}, {"active", true}, {"position", stored.size()}});
        }
        startWithSwitches(program, {switchOn(F5, "Favorite", {{"active", stored}})},
                          {{"stepping", QJsonObject{{"delay", 600000}}}});
        tapKey("F5");
        program.element("Radio");
        screenshot("favorites-dialog");

        QVERIFY(QFile::remove(program.path(folder + "Mail.desktop")));
        AWAIT(program.log().count("Searching: ") > 1);
        tapKey("F5");
        AWAIT(QFile::exists(program.path("Radio")));
    }
};

QTEST_GUILESS_MAIN(PressingASwitchTest)
#include "tst_pressingaswitch.moc"
