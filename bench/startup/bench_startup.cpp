// Start-up time, memory and idle load of lumoswitch with eight buttons, beside a bare Qt Quick
// window.

#include "bench/report.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QCoreApplication>

using namespace desktop;

namespace {

constexpr int runs = 7;
constexpr int settleMs = 3000;
constexpr int idleMs = 20'000;

/// F5 types, and F6 to F12 have other functions.
QList<QJsonObject> eightButtons()
{
    QList<QJsonObject> buttons{switchOn(F5, "Text", texts({"x"}))};
    for (const char *function :
         {"Key", "Mouse", "Hotkey", "Favorite", "Device", "Communicator", "Alarm"})
        buttons.append(switchOn(SwitchCode(F5 + buttons.size()), function, {}));
    return buttons;
}

struct Samples
{
    std::vector<double> milliseconds;
    std::vector<double> megabytes;

    void take(const bench::Stopwatch &started, qint64 pid)
    {
        milliseconds.push_back(started.milliseconds());
        QTest::qWait(settleMs);
        megabytes.push_back(bench::residentMegabytes(pid));
    }
};

void waitForWindow(qint64 pid, const QString &title)
{
    waitFor(title, [&] {
        return !runTool("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                    QString::number(pid), "--name", title})
                    .isEmpty();
    });
}

void compare(const std::string &what, const std::vector<double> &ours,
             const std::vector<double> &floor, const std::string &unit, double goal)
{
    const double bare = bench::median(floor);
    const QString remark = QString::asprintf("%.1fx the bare window's %.0f; goal %gx",
                                             bench::median(ours) / bare, bare, goal);
    bench::report(what, bench::median(ours), unit, remark.toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);

    Program program;
    startWithSwitches(program, eightButtons());
    QTest::qWait(settleMs);
    const double busyBefore = bench::cpuMilliseconds(program.pid());
    QTest::qWait(idleMs);
    const double idleLoad = (bench::cpuMilliseconds(program.pid()) - busyBefore) / idleMs;
    program.kill();

    Samples floor;
    Samples ours;
    std::vector<double> withSettings;
    for (int run = 0; run < runs; ++run) {
        QProcess bare;
        const bench::Stopwatch bareStarted;
        bare.start(BARE_WINDOW, QStringList());
        waitForWindow(bare.processId(), "Bare");
        floor.take(bareStarted, bare.processId());
        bare.kill();
        bare.waitForFinished();

        const Editor editor;
        const bench::Stopwatch started;
        program.launch({"--minimized"});
        waitFor("a press to work", [&] {
            tapKey("F5");
            return !editor.text().isEmpty();
        });
        ours.take(started, program.pid());

        clickTrayIcon();
        waitForWindow(program.pid(), "Sorvane Switch");
        QTest::qWait(settleMs);
        withSettings.push_back(bench::residentMegabytes(program.pid()));
        program.kill();
    }
    compare("start to the first working press", ours.milliseconds, floor.milliseconds, "ms", 6);
    compare("memory in the tray", ours.megabytes, floor.megabytes, "MB", 2.5);
    compare("memory with the settings window open", withSettings, floor.megabytes, "MB", 2.5);
    bench::report("idle in the tray", idleLoad * 100, "% core", "goal 1");
}
