// Each thing that the program leans on goes away while it is in use. A service comes back only
// where a case brings it back, so each case needs a desktop of its own.

#include "soak/randomuser.h"
#include "support/desktop/loudspeaker.h"
#include "support/desktop/soundserver.h"

#include <csignal>

using namespace desktop;
using namespace soak;

namespace {

void signalService(const QString &name, int signal = SIGKILL)
{
    const QString pidFile = qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + name + ".pid";
    const int pid = contentOf(pidFile).trimmed().toInt();
    if (pid <= 0 || ::kill(pid, signal) != 0)
        fail(name + " is not running");
}

const QString speechService = "speech-dispatcher/pid/speech-dispatcher";

int secondsAfter()
{
    return qEnvironmentVariableIntValue("SECONDS_AFTER");
}

} // namespace

class Losses : public QObject
{
    Q_OBJECT

    std::optional<Household> home;
    std::optional<RandomUser> user;

    void loseWhileSounding(Function function, const QString &service, int signal)
    {
        {
            Loudspeaker loudspeaker;
            home->tap(switchFor(function));
            AWAIT(loudspeaker.hasSounded());
        }
        signalService(service, signal);
    }

    void hearTheAlarm()
    {
        Loudspeaker loudspeaker;
        home->tap(switchFor(Function::Alarm));
        AWAIT(loudspeaker.hasSounded());
    }

    /// It stops answering while a sound plays, and stays so while the user goes on.
    void hang(SoundServer &server)
    {
        hearTheAlarm();
        server.stop();
        user->actFor(secondsAfter());
        user->comeToRest();
    }

    void loseWhileSpeaking(int signal)
    {
        home->tap(switchFor(Function::Text));
        user->comeToRest();
        loseWhileSounding(Function::Text, speechService, signal);
    }

    void run(Target target) { home->command(-1, Function::Key, QString::number(target)); }

    /// The device goes as the command reaches it, before it has answered.
    template <typename Device>
    void loseWhileCommanding(std::optional<Device> &device, Target target)
    {
        device->mute = true;
        device->received.clear();
        run(target);
        AWAIT(!device->received.isEmpty());
        device.reset();
        run(target);
    }

private slots:
    void init()
    {
        user.emplace(home.emplace());
        user->comeToRest();
    }

    void cleanup()
    {
        user->comeToRest();
        for (const Function function : {Function::Text, Function::Alarm}) {
            home->tap(switchFor(function));
            waitFor("its window",
                    [&] { return home->program.windows().filter(QRegExp("Text|Alarm")).size(); });
            user->comeToRest();
        }
        user->actFor(secondsAfter());
        user->comeToRest();
        user.reset();
        home.reset();
    }

    void soundServer() { loseWhileSounding(Function::Alarm, "sound", SIGKILL); }

    void hungSoundServer()
    {
        SoundServer server;
        hang(server);
        server.resume();
        hearTheAlarm();
    }

    void hungAndReplacedSoundServer()
    {
        SoundServer server;
        hang(server);
        server.restart();
        hearTheAlarm();
    }

    void speech() { loseWhileSpeaking(SIGKILL); }
    void hungSpeech() { loseWhileSpeaking(SIGSTOP); }

    void compositor()
    {
        AWAIT(home->program.windows().contains("Pointer overlay"));
        signalService("compositor");
        // Left up, it would now cover the screen in black.
        AWAIT(!home->program.windows().contains("Pointer overlay"));
    }

    void tray() { signalService("tray"); }
    void gateway() { loseWhileCommanding(home->gateway, Lamp); }
    void infraredTransmitter() { loseWhileCommanding(home->transmitter, Television); }

    void zWaveBox()
    {
        home->bus.unplug(0);
        loseWhileCommanding(home->box, Heater);
    }

    void radioReceiver()
    {
        home->receiver->hold(radioKey);
        run(Socket);
        AWAIT(home->receiver->received().join().contains("TXP"));
        home->bus.unplug(1);
        home->receiver.reset();
        run(Socket);
    }

    void gameController()
    {
        home->tap({Function::Key, {}, Switch::Controller}, 200);
        AWAIT(home->program.windows().contains("Keyboard scanning"));
        home->gamepad.hold({0});
        QTest::qWait(200); // It is polled.
        home->gamepad.unplug();
    }
};

QTEST_GUILESS_MAIN(Losses)
#include "soak_losses.moc"
