// The dwell clicker's punctuality, the overlay's cost at rest and the search for elements.

#include "actuators/pointer/objectfinder.h"
#include "bench/report.h"
#include "platform/pointer.h"
#include "support/desktop/steps.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <csignal>

using namespace desktop;

namespace {

/// Qt's render loops write one such line for each frame.
int framesDrawn(const Program &program)
{
    return program.log().count("Frame rendered");
}

void measureRest(const Program &program, const std::string &what)
{
    constexpr int seconds = 5;
    const int frames = framesDrawn(program);
    const double cpu = bench::cpuMilliseconds(program.pid());
    QTest::qWait(seconds * 1000);
    bench::report("frames in 5 s at rest, " + what, framesDrawn(program) - frames, "", "goal: 0");
    bench::report("processor at rest, " + what,
                  (bench::cpuMilliseconds(program.pid()) - cpu) / seconds / 10, "%");
}

void measureDwell()
{
    Program program;
    program.environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    program.start({"-m"});
    program.waitUntilEditable();
    measureRest(program, "no pointer aid");
    program.kill();

    program.writeDocument("config", {{"handsfree", QJsonObject{{"use", true}}},
                                     {"guide", QJsonObject{{"useMode", 3}}},
                                     {"pointerImage", QJsonObject{{"usePointer", true}}}});
    program.start({"-m"});
    program.waitUntilEditable();
    Editor editor;
    const auto pointer = platform::createPointer();

    // Five polls notice the move and the 61st at rest clicks; the first comes half a poll after it.
    constexpr double byTheRule = (5 + 61 - 0.5) * 25;
    std::vector<double> delays;
    for (int i = 0; i < 8; ++i) {
        QTest::qWait(100 + 3 * i);
        editor.clearEvents(); // only now, when the release of the last click has arrived too
        if (!pointer->moveTo({i % 2 ? 100 : 400, 100}))
            fail("The pointer does not move");
        const bench::Stopwatch stopwatch;
        while (editor.events().isEmpty() && stopwatch.milliseconds() < patienceMs)
            QTest::qWait(1);
        delays.push_back(stopwatch.milliseconds() - byTheRule);
    }
    bench::report("dwell click after its due time, median", bench::median(delays), "ms",
                  "goal: 50");
    bench::report("dwell click after its due time, worst", bench::percentile(delays, 100), "ms");

    QTest::qWait(500);
    bench::report("frames for eight dwells", framesDrawn(program), "");
    measureRest(program, "every pointer aid");
}

double searchMilliseconds(int expectedElements)
{
    ObjectFinder finder;
    QSignalSpy found(&finder, &ObjectFinder::addRect);
    const bench::Stopwatch stopwatch;
    finder.run();
    return found.size() == expectedElements ? stopwatch.milliseconds() : -1;
}

void measureSearch()
{
    QProcess buttons;
    buttons.start(MANY_BUTTONS, QStringList());
    std::vector<double> times;
    waitFor("five complete searches", [&] {
        if (const double time = searchMilliseconds(500); time >= 0)
            times.push_back(time);
        return times.size() == 5;
    });
    bench::report("search of 500 elements, median", bench::median(times), "ms", "goal: 1000");

    kill(pid_t(buttons.processId()), SIGSTOP);
    bench::report("giving up on a program that hangs", searchMilliseconds(0), "ms", "goal: 2000");
    buttons.kill();
    buttons.waitForFinished();
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
    measureSearch();
    measureDwell();
}
