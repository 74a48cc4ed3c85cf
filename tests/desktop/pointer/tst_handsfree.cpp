// The program used with the pointer alone.

#include "support/desktop/communicator.h"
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

    /// The pop-up stays for its first action's time; `clickType` is chosen as soon as touched.
    static void startOffering(Program &program, const QString &clickType)
    {
        const QJsonArray actions{
            QJsonObject{{"clickType", "Right"}, {"timeToSelect", 5000}},
            QJsonObject{{"clickType", clickType}, {"name", clickType}, {"timeToSelect", 25}}};
        program.writeDocument("config", {{"handsfree", QJsonObject{{"use", true},
                                                                   {"useDefaultLeft", false},
                                                                   {"mouseActions", actions}}}});
        program.start();
        program.waitUntilEditable(); // Its window has taken the focus by then.
    }

    static void chooseAt(const Program &program, const Element &target, const QString &action,
                         const std::function<bool()> &done)
    {
        waitFor("the action to be chosen", [&] {
            restUntil(target, [&] { return done() || program.shows(action, "push button"); });
            QTest::qWait(300); // It grows.
            if (!done())
                movePointer(program.root().find(action).rect().center());
            return QTest::qWaitFor(done, 3000);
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

    void aLineIsTakenIntoTheCommunicatorAndWrittenBack()
    {
        Program program;
        startOffering(program, "OpenFullscreen");
        Communicator communicator(program);
        Editor editor;
        typeText("Good day");
        AWAIT_EQUAL(editor.text(), QString("Good day"));

        chooseAt(program, editor.element("Text"), "OpenFullscreen",
                 [&] { return communicator.isOpen(); });
        AWAIT_EQUAL(communicator.message(), QString("Good day"));
        restUntil(communicator.cell("s"), [&] { return communicator.message() != "Good day"; });
        const QString edited = communicator.message();
        restUntil(communicator.cell("Write"), [&] { return !communicator.isOpen(); });
        AWAIT_EQUAL(editor.text(), edited);
    }

    void quittingDuringADragLetsTheButtonGo()
    {
        Program program;
        startOffering(program, "Drag");
        Editor editor;

        chooseAt(program, editor.element("Text"), "Drag",
                 [&] { return editor.events().contains("press left"); });
        QVERIFY(!editor.events().contains("release left"));

        program.closeWindow();
        QCOMPARE(program.waitForExit(), 0);
        AWAIT(editor.events().contains("release left"));
    }
};

QTEST_GUILESS_MAIN(HandsFreeTest)
#include "tst_handsfree.moc"
