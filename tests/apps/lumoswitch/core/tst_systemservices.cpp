#include "core/sleepsignaler.h"
#include "core/startup.h"
#include "core/systemtasks.h"
#include "platform/hooks.h"
#include "support/desktop/loginmanager.h"
#include "support/desktop/steps.h"
#include "support/freshhome.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <atomic>
#include <csignal>
#include <optional>
#include <thread>

using namespace desktop;

class SystemServicesTest : public QObject
{
    Q_OBJECT

    SystemTasks tasks;

private slots:
    void powerOffReachesTheLoginManager()
    {
        std::optional<LoginManager> loginManager(std::in_place);
        QSignalSpy warned(&tasks, &SystemTasks::sessionEnding);
        tasks.shutMachineDown();
        QCOMPARE(warned.count(), 1);
        QCOMPARE(loginManager->requests(), QStringList{"PowerOff false"});

        loginManager.reset();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("error: SystemTasks::shutMachineDown"));
        tasks.shutMachineDown();
    }

    void windowsKeysAreLockedAndFreed()
    {
        Editor editor;
        const auto keysThatArrive = [&] {
            editor.clearEvents();
            for (const char *key : {"Super_L", "Super_R", "F5"})
                tapKey(key);
            waitFor("the last key", [&] { return editor.events().contains("release F5"); });
            return editor.events().filter("press").size();
        };

        tasks.toggleWinkeyLock();
        QCOMPARE(keysThatArrive(), 1);
        SystemTasks().toggleWinkeyLock();
        QVERIFY(keysThatArrive() >= 3);
    }

    void windowsKeyThatIsASwitchSurvivesTheLock()
    {
        struct SwitchKey final : platform::InputFilter
        {
            bool swallows(const platform::InputEvent &event) override
            {
                presses += event.down;
                return true;
            }
            std::set<int> interceptedCodes() override { return {0x5B}; }
            std::atomic<int> presses = 0;
        } leftWindowsKey;
        const auto hooks = platform::createInputHooks();
        QVERIFY(hooks->install(platform::InputHooks::Device::Keyboard, leftWindowsKey));

        tasks.toggleWinkeyLock();
        tapKey("Super_L");
        AWAIT(leftWindowsKey.presses > 0);
        tasks.toggleWinkeyLock();
    }

    void transparencyFollowsTheCompositor()
    {
        QSignalSpy changes(&tasks, &SystemTasks::notifyTransparensyEnabled);
        const auto transparent = [&] {
            tasks.canUseTransparensy();
            return tasks.transparensyEnabled();
        };
        AWAIT(transparent());
        changes.clear();

        const QString pidFile = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/compositor.pid";
        const int compositor = contentOf(pidFile).trimmed().toInt();
        QVERIFY(compositor > 1);
        kill(compositor, SIGTERM);
        AWAIT(!transparent());
        QCOMPARE(changes.size(), 1);
    }

    void autostartFollowsTheLaunchOptions()
    {
        const FreshHome home;
        const QString entry = home.path("config/autostart/Sorvane Switch.desktop");
        const QByteArray exec = "Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + '"';

        Startup startup;
        startup.setLaunchOnStartup(true);
        QVERIFY(contentOf(entry).contains(exec + " --minimized\n"));
        startup.setLaunchMinimized(false);
        startup.setLaunchFullScreen(true);
        QVERIFY(contentOf(entry).contains(exec + "\n"));

        Startup nextStart;
        nextStart.load(startup.save({}));
        QVERIFY(nextStart.launchOnStartup());
        QVERIFY(!nextStart.launchMinimized());
        QVERIFY(nextStart.launchFullScreen());

        nextStart.setLaunchOnStartup(false);
        QVERIFY(!QFile::exists(entry));
    }

    void autostartThatCannotBeWrittenIsOff()
    {
        const FreshHome home;
        putFile(home.path("config/autostart"), "a file where the folder should be");
        Startup startup;
        startup.setLaunchOnStartup(true);
        QVERIFY(!startup.launchOnStartup());
    }

    void monitorPowerIsAnnouncedOnTheGuiThread()
    {
        platform::MonitorPowerHandler report;
        SleepSignaler signaler([&](platform::MonitorPowerHandler handler) {
            report = std::move(handler);
            return std::make_unique<platform::MonitorPowerWatch>();
        });
        QStringList heard;
        connect(&signaler, &SleepSignaler::goingToSleep, [&] { heard << "sleep"; });
        connect(&signaler, &SleepSignaler::wakingUp, [&] { heard << "wake"; });

        std::thread([&] {
            report(false);
            report(true);
        }).join();
        QCOMPARE(heard, QStringList());
        AWAIT_EQUAL(heard, (QStringList{"sleep", "wake"}));
    }
};

QTEST_MAIN(SystemServicesTest)
#include "tst_systemservices.moc"
