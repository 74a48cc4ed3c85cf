// The time from the end of a hum to its text arriving in another program, and what listening costs.

#include "bench/report.h"
#include "support/desktop/files.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"
#include "support/sounds/sounds.h"

using namespace desktop;

namespace {

constexpr int hums = 20;
constexpr int quietSeconds = 20;
constexpr std::size_t samplesPerMs = sounds::rate / 1000;

/// Plays into the microphone by the clock, a little at a time, so that no queue hides the delay.
class Mouth
{
public:
    Mouth()
    {
        m_player.start("pacat", {"--device=microphone", "--format=s16le", "--rate=16000",
                                 "--channels=1", "--latency-msec=20"});
    }
    ~Mouth()
    {
        m_player.closeWriteChannel();
        m_player.waitForFinished();
    }

    /// Tells `watch` again and again how many milliseconds have been played.
    void make(
        const sounds::Samples &samples, const std::function<void(double)> &watch = [](double) {})
    {
        const bench::Stopwatch stopwatch;
        for (std::size_t sent = 0; sent < samples.size(); QTest::qWait(2)) {
            const double now = stopwatch.milliseconds();
            const std::size_t due = std::min(samples.size(), std::size_t(now) * samplesPerMs);
            m_player.write(reinterpret_cast<const char *>(samples.data() + sent),
                           qint64(due - sent) * 2);
            sent = due;
            watch(now);
        }
    }

private:
    QProcess m_player;
};

void start(Program &program, bool listening, int timeout)
{
    program.writeFile("noiseModels/hum.txt", contentOf(HUM_MODEL));
    QJsonObject button = switchOn(F5, "Text", texts({"x"}));
    button["noiseModels"] = QJsonArray{"hum.txt"};
    const QJsonObject limits{
        {"modelName", "hum.txt"}, {"lwrbnd", 0}, {"uprbnd", 60}, {"loccut", 1}};
    startWithSwitches(program, {button},
                      {{"useNoiseRecognition", listening},
                       {"nrSettings", QJsonObject{{"noiseTimeout", timeout},
                                                  {"nrModelSettings", QJsonArray{limits}}}}});
    Mouth().make(sounds::Take(1).pause(4000));
}

double percentOfACore(bool listening)
{
    Program program;
    start(program, listening, 500);
    const double before = bench::cpuMilliseconds(program.pid());
    Mouth().make(sounds::Take(2).pause(1000 * quietSeconds));
    return (bench::cpuMilliseconds(program.pid()) - before) / (10 * quietSeconds);
}

void reportDelay(int timeout)
{
    Program program;
    start(program, true, timeout);
    const Editor editor;
    Mouth mouth;
    std::vector<double> delays;
    for (int i = 0; i < hums; ++i) {
        const int lead = 300 + 7 * i; // anywhere in the period of the capture
        const int length = 350;
        const int typed = editor.text().size();
        bool arrived = false;
        mouth.make(sounds::Take(50 + i).pause(lead).add(sounds::Kind::Hum, length).pause(1000),
                   [&](double now) {
                       if (editor.text().size() > typed && !std::exchange(arrived, true))
                           delays.push_back(now - lead - length);
                   });
    }
    const std::string what = "End of a hum to text, timeout " + std::to_string(timeout) + " ms, ";
    bench::report(what + "median", bench::median(delays), "ms",
                  std::to_string(delays.size()) + " of 20 typed");
    bench::report(what + "worst", bench::percentile(delays, 100), "ms", "goal: 650");
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    reportDelay(500);
    reportDelay(3000); // the sound ends by its 500 ms of silence
    const double floor = percentOfACore(false);
    bench::report("The program at rest", floor, "% core", "floor");
    bench::report("Listening to a quiet room, above that", percentOfACore(true) - floor, "% core",
                  "goal: 2");
}
