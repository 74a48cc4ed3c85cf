// Word prediction with the shipped lists. The conversations are in none of their sources.

#include "bench/report.h"
#include "communication/prediction/suggestion.h"
#include "core/files.h"
#include "support/freshhome.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <list>

#include <malloc.h>

namespace {

constexpr int suggestionsShown = 4;

double millisecondsUntilDone(Suggestion &engine, const std::function<void()> &action)
{
    QEventLoop loop;
    QObject::connect(&engine, &Suggestion::allActionsDone, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &loop, action);
    const bench::Stopwatch stopwatch;
    loop.exec();
    return stopwatch.milliseconds();
}

/// Types every line, taking a suggestion as soon as it is the word, or the rest of it after an
/// apostrophe or hyphen. That costs one keystroke and brings the blank with it; punctuation costs
/// what it would anyway.
double keystrokesSaved(const Suggestion &engine, const QStringList &lines,
                       std::vector<double> &queryTimes)
{
    int characters = 0;
    int keystrokes = 0;
    for (const QString &line : lines) {
        QString text;
        for (const QString &token : line.split(' ')) {
            QString word = token;
            while (!word.isEmpty() && !word.back().isLetter())
                word.chop(1);

            int typed = 0;
            for (; typed < word.size(); ++typed) {
                const QString prefix = text + word.left(typed);
                const bench::Stopwatch stopwatch;
                const QVariantList offered =
                    engine.getNBestWords({}, suggestionsShown, prefix, true);
                queryTimes.push_back(stopwatch.milliseconds());
                const QString wanted = word.mid(typed - engine.getLastWord(prefix).size());
                if (QVariant(offered.mid(0, suggestionsShown))
                        .toStringList()
                        .contains(wanted, Qt::CaseInsensitive))
                    break;
            }
            keystrokes += typed + 1 + token.size() - word.size();
            characters += token.size() + 1;
            text += token + ' ';
        }
    }
    return 100.0 * (characters - keystrokes) / characters;
}

void measure(Suggestion &engine, const QString &language)
{
    const auto report = [&](const char *what, double value, const char *unit,
                            const std::string &remark) {
        bench::report(language.toStdString() + ' ' + what, value, unit, remark);
    };
    const QStringList lines = QString(readFile(CONVERSATIONS "/" + language + ".txt").value())
                                  .split('\n', Qt::SkipEmptyParts);

    malloc_trim(0);
    const double memoryBefore = bench::residentMegabytes();
    const double loading = millisecondsUntilDone(engine, [&] { engine.loadVocabulary(language); });
    const double memory = bench::residentMegabytes() - memoryBefore;
    const bench::Stopwatch filling;
    const QByteArray asMuch(int(memory * 1024 * 1024), 1);
    report("load", loading, "ms",
           "goal 300; filling as much memory takes " + std::to_string(filling.milliseconds()));
    report("memory", memory, "MB", "goal 60");

    std::vector<double> times;
    report("keystrokes saved", keystrokesSaved(engine, lines, times), "%",
           language == "en_US" ? "at least 42, goal 50" : "");
    report("query, 99th percentile, with its log lines", bench::percentile(times, 99), "ms",
           "goal 0.25; median " + std::to_string(bench::median(times)));

    engine.setProperty("erosionThres", 0);
    engine.setProperty("erosionSpeed", 5);
    engine.increaseUsage();
    engine.fillNgram({}, {}, "0");
    report("save with the fastest erosion",
           millisecondsUntilDone(engine, [&] { engine.saveNgram(); }), "ms", "");
    times.clear();
    report("keystrokes saved once the shipped triples have eroded",
           keystrokesSaved(engine, lines, times), "%", "");
    report("query then, 99th percentile", bench::percentile(times, 99), "ms", "goal 0.25");
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const FreshHome home;
    static QFile logFile(home.path("log.txt"));
    logFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        static QMutex mutex;
        const QMutexLocker lock(&mutex);
        logFile.write(message.toUtf8() + '\n');
    });

    // All stay loaded, so that no language reuses the memory of the one before.
    std::list<Suggestion> engines;
    for (const char *language : {"en_US", "fi_FI", "sv_SE", "de_DE", "fr_FR"})
        measure(engines.emplace_back(PROGRAM_FOLDER), language);
}
