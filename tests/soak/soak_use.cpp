// $MINUTES of random use. After each minute the program must come back to rest.

#include "bench/report.h"
#include "soak/randomuser.h"

using namespace soak;

class RandomUse : public QObject
{
    Q_OBJECT

    std::optional<Household> household;
    std::optional<RandomUser> user;
    std::vector<double> megabytes;
    QStringList knownComplaints;

    uint countOf(const QString &procFolder) const
    {
        const QDir folder(QString("/proc/%1/%2").arg(household->program.pid()).arg(procFolder));
        return uint(
            folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
    }

private slots:
    void initTestCase()
    {
        user.emplace(household.emplace());
        user->comeToRest();
    }

    /// A button loads its alarm's player at the first use, which chance might leave until late.
    void everyAlarmSoundsAndEnds()
    {
        const auto isShown = [&] { return household->program.windows().contains("Alarm window"); };
        for (int button = 0; button < switches.size(); ++button) {
            household->command(button, Function::Alarm);
            AWAIT(isShown());
            AWAIT(!isShown());
        }
    }

    void minute_data()
    {
        QTest::addColumn<int>("unused");
        for (int minute = 1; minute <= qEnvironmentVariableIntValue("MINUTES"); ++minute)
            QTest::addRow("%d", minute) << 0;
    }

    void minute()
    {
        QVERIFY(household->program.isRunning());
        user->actFor(60);
        user->comeToRest();

        megabytes.push_back(bench::residentMegabytes(household->program.pid()));
        qInfo("%d actions, %.1f MB, %u threads, %u open files", user->actionCount(),
              megabytes.back(), countOf("task"), countOf("fd"));

        const QStringList complaints = household->program.complaints();
        const QStringList fresh = complaints.mid(knownComplaints.size());
        knownComplaints = complaints;
        QVERIFY2(fresh.isEmpty(), qUtf8Printable(fresh.join('\n')));
    }

    /// The first third warms up. Medians, as the script engine collects its garbage in waves.
    void memoryIsFlat()
    {
        const auto sixth = std::ptrdiff_t(megabytes.size() / 6);
        if (sixth < 3)
            return qInfo("Too short a run to tell");
        const double warm =
            bench::median({megabytes.begin() + 2 * sixth, megabytes.begin() + 3 * sixth});
        const double last = bench::median({megabytes.end() - sixth, megabytes.end()});
        qInfo("%.1f MB after the warm-up, %.1f MB in the end: %+.1f%%", warm, last,
              100 * (last / warm - 1));
        QVERIFY(last <= 1.05 * warm);
    }

    void cleanupTestCase()
    {
        if (const QString folder = qEnvironmentVariable("SCREENSHOTS"); !folder.isEmpty())
            desktop::putFile(folder + "/log.txt", household->program.log().toUtf8());
        user.reset();
        household.reset();
    }
};

QTEST_GUILESS_MAIN(RandomUse)
#include "soak_use.moc"
