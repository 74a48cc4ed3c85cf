#include "core/secondopenlistener.h"
#include "support/desktop/communicator.h"
#include "support/desktop/loginmanager.h"
#include "support/desktop/steps.h"

using namespace desktop;

namespace {

void startInFullScreen(Program &program, QJsonObject config = {})
{
    config["startup"] = QJsonObject{{"launchFullScreen", true}};
    program.writeDocument("config", config);
    program.start();
}

} // namespace

class PointingAtCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewWordIsSavedBeforeThePowerGoesOff()
    {
        LoginManager loginManager;
        Program program;
        Communicator communicator(program);
        startInFullScreen(program);
        communicator.click({"h", "e", "l", "help", "q", "z", "x", "Speak", "Shut down", "Yes"});
        AWAIT_EQUAL(loginManager.requests().size(), 1);

        program.kill();
        program.start();
        communicator.click({"q", "z"});
        AWAIT(communicator.offers("qzx"));
    }

    void aSecondStartOpensItAgain()
    {
        Program program;
        Communicator communicator(program);
        startInFullScreen(program);
        communicator.click({"Exit", "Yes"});
        AWAIT(!communicator.isOpen());

        AWAIT(SecondOpenListener::requestFullScreen() == SecondOpenListener::Answer::Taken);
        AWAIT(communicator.isOpen());
    }

    void dwellingSaysAPhraseAndRaisesTheAlarm()
    {
        Program program;
        Communicator communicator(program);
        startInFullScreen(program,
                          {{"handsfree", QJsonObject{{"use", true}, {"defaultClickTime", 500}}}});
        const auto dwellOn = [&](const QString &name) {
            movePointer(communicator.cell(name).rect().center());
        };
        dwellOn("Phrases");
        dwellOn("Wants");
        dwellOn("I want to eat.");
        AWAIT_EQUAL(communicator.message(), QString("I want to eat."));
        dwellOn("Speak");
        program.waitForLog("spoken text: <14 characters>");
        dwellOn("Alarm");
        AWAIT(communicator.offers("Stop alarm"));
    }
};

QTEST_GUILESS_MAIN(PointingAtCellsTest)
#include "tst_pointingatcells.moc"
