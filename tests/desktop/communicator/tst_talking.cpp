#include "support/desktop/communicator.h"
#include "support/desktop/loudspeaker.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

using namespace desktop;

class TalkingTest : public QObject
{
    Q_OBJECT

private slots:
    void oneSwitchIsEnoughToSaySomethingAndLeave()
    {
        Program program;
        const QJsonObject noClicks{{"volumes", QJsonObject{{"clickVolume", 0}}}};
        startWithSwitches(program, {switchOn(F5, "Communicator", briskCommunicator())},
                          {{"fullScreen", QJsonObject{{"globalSettings", noClicks}}}});
        Communicator communicator(program, "F5");
        tapKey("F5");

        communicator.scanTo({"e", "a", "eat", "Full stop"});
        AWAIT_EQUAL(communicator.message(), QString("eat. "));
        screenshot("communicator");

        Loudspeaker loudspeaker;
        communicator.scanTo({"Speak"});
        program.waitForLog("spoken text: <5 characters>");
        AWAIT(loudspeaker.hasSounded());

        communicator.scanTo({"Exit", "Yes"});
        AWAIT(!communicator.isOpen());
    }
};

QTEST_GUILESS_MAIN(TalkingTest)
#include "tst_talking.moc"
