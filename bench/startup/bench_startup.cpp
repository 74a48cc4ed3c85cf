// Start-up time and memory of lumoswitch beside those of a bare Qt Quick window.

#include "bench/report.h"
#include "support/desktop/steps.h"

#include <QCoreApplication>

using namespace desktop;

namespace {

constexpr int runs = 7;
constexpr int settleMs = 1500;

struct Samples
{
    std::vector<double> milliseconds;
    std::vector<double> megabytes;

    void take(const bench::Stopwatch &started, qint64 pid, const QString &control)
    {
        waitFor(control, [&] { return bool(Element::ofProcess(pid).find(control)); });
        milliseconds.push_back(started.milliseconds());
        QTest::qWait(settleMs);
        megabytes.push_back(bench::residentMegabytes(pid));
    }
};

void compare(const std::string &what, const std::vector<double> &ours,
             const std::vector<double> &floor, const std::string &unit)
{
    const double bare = bench::median(floor);
    const QString remark =
        QString::asprintf("%.1fx the bare window's %.0f", bench::median(ours) / bare, bare);
    bench::report(what, bench::median(ours), unit, remark.toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);

    Samples floor;
    Samples ours;
    Program program;
    for (int run = 0; run < runs; ++run) {
        QProcess bare;
        const bench::Stopwatch bareStarted;
        bare.start(BARE_WINDOW, QStringList());
        floor.take(bareStarted, bare.processId(), "Ready");
        bare.kill();
        bare.waitForFinished();

        const bench::Stopwatch started;
        program.launch();
        ours.take(started, program.pid(), "Settings");
        program.kill();
    }
    compare("start to settings window", ours.milliseconds, floor.milliseconds, "ms");
    compare("memory with the settings window open", ours.megabytes, floor.megabytes, "MB");
}
