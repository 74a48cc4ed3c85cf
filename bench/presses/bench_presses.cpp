// The time from a switch's key going down to its text arriving in another program.

#include "bench/keyboard.h"
#include "bench/report.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QRandomGenerator>
#include <QTimer>

using namespace desktop;

namespace {

constexpr int presses = 1000;
constexpr int drainPeriod = 50;

std::vector<double> measure(const Editor &editor, const QByteArray &key, int count)
{
    bench::Keyboard keyboard;
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        // A user's presses fall anywhere in the period of the queue's drain.
        QTest::qWait(20 + QRandomGenerator::global()->bounded(drainPeriod));
        const int before = editor.text().size();
        QTimer givingUp;
        givingUp.setSingleShot(true);
        givingUp.start(2000);

        const bench::Stopwatch stopwatch;
        keyboard.send("keydown --delay 0 " + key);
        while (editor.text().size() == before && givingUp.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        times.push_back(stopwatch.milliseconds());
        keyboard.send("keyup --delay 0 " + key);
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    Program program;
    startWithSwitches(program, {switchOn(F5, "Text", texts({"x"}))});
    const Editor editor;

    const std::vector<double> direct = measure(editor, "y", 100);
    const std::vector<double> routed = measure(editor, "F5", presses);
    QTest::qWait(500);

    bench::report("An ordinary key to its letter, 95th percentile", bench::percentile(direct, 95),
                  "ms", "floor, together with the 50 ms drain");
    bench::report("Switch down to text, median", bench::median(routed), "ms");
    bench::report("Switch down to text, 95th percentile", bench::percentile(routed, 95), "ms",
                  "goal: 60");
    bench::report("Presses lost or doubled in 1,000", std::abs(editor.text().count('x') - presses),
                  "", "goal: 0");
}
