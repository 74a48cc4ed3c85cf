// The program used with the pointer alone.

#include "support/desktop/steps.h"

#include <QJsonArray>

using namespace desktop;

class HandsFreeTest : public QObject
{
    Q_OBJECT

    /// The clicker ignores where the pointer was when it started, so the pointer keeps coming anew.
    static void restUntil(const Element &target, const std::function<bool()> &done)
    {
        const QPoint place = target.rect().center();
        waitFor("a rest to take effect", [&] {
            if (done())
                return true;
            movePointer(place + QPoint(300, 300));
            QTest::qWait(300);
            movePointer(place);
            return QTest::qWaitFor(done, 5000);
        });
    }

private slots:
    void aRestClicksThroughTheOverlayFromTheStart()
    {
        Program program;
        program.writeDocument("config", {{"handsfree", QJsonObject{{"use", true}}},
                                         {"guide", QJsonObject{{"useMode", 3}}},
                                         {"pointerImage", QJsonObject{{"usePointer", true}}}});
        program.start({"-m"});
        Editor editor;

        restUntil(editor.element("No"), [&] { return editor.events().contains("click No"); });
        screenshot("pointer-aids");
        QVERIFY(editor.hasFocus());
    }

    void quittingDuringADragLetsTheButtonGo()
    {
        // The pop-up stays for the first action's time; the second is chosen as soon as touched.
        const QJsonArray actions{
            QJsonObject{{"clickType", "Right"}, {"timeToSelect", 5000}},
            QJsonObject{{"clickType", "Drag"}, {"name", "Drag"}, {"timeToSelect", 25}}};
        Program program;
        program.writeDocument("config", {{"handsfree", QJsonObject{{"use", true},
                                                                   {"useDefaultLeft", false},
                                                                   {"mouseActions", actions}}}});
        program.start();
        Editor editor;

        const Element text = editor.element("Text");
        const auto isHeld = [&] { return editor.events().contains("press left"); };
        waitFor("the drag to begin", [&] {
            restUntil(text, [&] { return isHeld() || program.shows("Drag", "push button"); });
            QTest::qWait(300); // It grows.
            movePointer(program.root().find("Drag").rect().center());
            return QTest::qWaitFor(isHeld, 3000);
        });
        QVERIFY(!editor.events().contains("release left"));

        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
        AWAIT(editor.events().contains("release left"));
    }
};

QTEST_GUILESS_MAIN(HandsFreeTest)
#include "tst_handsfree.moc"
