#include "support/desktop/scanning.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

using namespace desktop;

namespace {

/// The mouse window, scanning briskly. A move never reaches full speed, so one press stops it.
QJsonObject mouseWindow()
{
    QJsonObject stepping = keyboardFunction()["stepping"].toObject();
    stepping["slowSpeed"] = 10;
    stepping["acceleration"] = 0;
    // The first object stays for as long as the test may need.
    stepping["objectFind"] = QJsonObject{{"instantMove", true}, {"objectStepDelay", 600'000}};
    return {{"stepping", stepping}};
}

QJsonObject onlyClick(int identifier)
{
    QJsonArray targets;
    for (int each = 0; each < 8; ++each)
        targets.append(QJsonObject{{"identifier", each}, {"active", each == identifier}});
    return {{"currentMode", "Press"}, {"targets", targets}};
}

} // namespace

class OneSwitchMouseTest : public QObject
{
    Q_OBJECT

private slots:
    void thePointerIsMovedAndClickedAndDragged()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Mouse", mouseWindow())});
        const ScanningWindow grid(program, "F5", "Mouse scanning");
        Editor editor;
        const QPoint start = editor.element("Yes").rect().center();
        movePointer(start);

        grid.chooseCell("Button click");
        screenshot("mouse-buttons");
        grid.chooseCell("Single left click");
        AWAIT(editor.events().contains("click Yes"));

        editor.clearEvents();
        grid.chooseCell("Button click");
        grid.chooseCell("Press and hold");
        AWAIT(editor.events().contains("press left"));
        grid.chooseCell("Move right");
        AWAIT(pointerPosition().x() > start.x() + 3);
        tapKey("F5");
        QVERIFY(!editor.events().contains("release left"));
        grid.chooseCell("Release button");
        AWAIT(editor.events().contains("release left"));
    }

    void theWheelIsTurnedAndTheWindowMinimized()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Mouse", mouseWindow())});
        const ScanningWindow grid(program, "F5", "Mouse scanning");
        Editor editor;
        movePointer(editor.element("Text").rect().center());

        grid.chooseCell("Wheel");
        grid.chooseCell("Back");
        AWAIT(editor.events().count("wheel down") > 1);
        tapKey("F5");

        grid.chooseCell("Window under cursor");
        grid.chooseCell("Minimize");
        AWAIT(!editor.hasFocus());
    }

    void theWindowUnderTheGridIsTheOneThatIsClicked()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Mouse", mouseWindow())});
        const ScanningWindow grid(program, "F5", "Mouse scanning");
        Editor editor;
        const QRect text = editor.element("Text").rect();
        movePointer(text.center());
        grid.chooseCell("Window under cursor");
        grid.chooseCell("Maximize");
        AWAIT(editor.element("Text").rect().width() > 2 * text.width());

        grid.chooseCell("Button click");
        movePointer(program.element("Single left click").rect().center());
        grid.chooseCell("Single left click");
        AWAIT_EQUAL(editor.events(), QStringList({"press left", "release left"}));
    }

    void thePointerLandsOnAScannedObject()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Mouse", mouseWindow())});
        const ScanningWindow grid(program, "F5", "Mouse scanning");
        Editor editor;
        const QRect text = editor.element("Text").rect();
        movePointer(text.bottomRight() + QPoint(100, 100));

        grid.chooseCell("Clickable objects");
        AWAIT(program.shows("Pointer overlay"));
        tapKey("F5");
        AWAIT(text.contains(pointerPosition()));
        grid.open();
    }

    void theLeftButtonAsASwitchClicksExactlyOnce()
    {
        Program program;
        startWithSwitches(program, {switchOn(LeftMouse, "Mouse", onlyClick(0)),
                                    switchOn(F5, "Mouse", onlyClick(3))});
        Editor editor;
        movePointer(editor.element("Yes").rect().center());
        clickMouse();
        AWAIT(editor.events().contains("click Yes"));

        tapKey("F5"); // Any echo of the click would arrive before this.
        AWAIT_EQUAL(editor.events(), QStringList({"press left", "release left", "click Yes",
                                                  "press middle", "release middle"}));
    }

    void quittingLetsTheButtonGo()
    {
        Program program;
        startWithSwitches(program, {switchOn(F5, "Mouse", onlyClick(4))}, {}, {});
        Editor editor;
        const QPoint corner = editor.element("Text").rect().topLeft();
        movePointer(corner + QPoint(10, 10));
        tapKey("F5");
        AWAIT_EQUAL(editor.events(), QStringList{"press left"});

        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
        AWAIT_EQUAL(editor.events(), QStringList({"press left", "release left"}));
    }
};

QTEST_GUILESS_MAIN(OneSwitchMouseTest)
#include "tst_oneswitchmouse.moc"
