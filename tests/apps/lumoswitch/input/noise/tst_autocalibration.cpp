#include "input/noise/noiserecognitionautocalibration.h"
#include "support/logcapture.h"

#include <QTest>

namespace {

/// Samples are written "variance/topPeak"; a test has "+" (should pass) or "-" in front.
NoiseRecognitionAutocalibration storeOf(const QString &samples)
{
    NoiseRecognitionAutocalibration store;
    for (const QString &sample : samples.split(' ', Qt::SkipEmptyParts)) {
        const bool isTest = !sample[0].isDigit();
        const QStringList numbers = sample.mid(isTest).split('/');
        store.add({numbers[0].toInt(), numbers[1].toInt(), isTest, sample[0] != '-'});
    }
    return store;
}

QString outcomeOf(NoiseRecognitionAutocalibration &store)
{
    const auto limits = store.calibrate();
    if (!limits)
        return "fails";
    const auto counts = store.evaluate(*limits);
    return QString::asprintf("%i..%i cut %i, %i of %i out, f+ %i f- %i", limits->lower,
                             limits->upper, limits->loccut, counts.inactive, counts.total,
                             counts.fPos, counts.fNeg);
}

} // namespace

class AutocalibrationTest : public QObject
{
    Q_OBJECT

    LogCapture m_quiet;

private slots:
    void limits_data()
    {
        QTest::addColumn<QString>("samples");
        QTest::addColumn<QString>("outcome");
        const auto row = [](const char *name, const char *samples, const char *outcome) {
            QTest::newRow(name) << samples << outcome;
        };

        row("margins in proportion", "60/30 70/35 80/40", "48..104 cut 50, 0 of 3 out, f+ 0 f- 0");
        row("large values", "190/80 200/90", "152..225 cut 108, 0 of 2 out, f+ 0 f- 0");
        row("never below zero", "3/10 4/10", "0..5 cut 20, 0 of 2 out, f+ 0 f- 0");
        row("all alike", "10/0 10/0 10/0", "5..13 cut 10, 0 of 3 out, f+ 0 f- 0");
        row("a small spread keeps its odd one", "50/30 50/30 50/30 50/30 70/60",
            "40..91 cut 72, 0 of 5 out, f+ 0 f- 0");
        row("outlier by variance", "50/30 52/30 54/30 56/30 200/30",
            "40..72 cut 40, 1 of 5 out, f+ 0 f- 0");
        row("outlier by top peak", "50/10 50/12 50/14 50/16 50/90",
            "40..65 cut 26, 1 of 5 out, f+ 0 f- 0");
        row("an outlier behind another", "20/30 21/30 22/30 23/30 60/30 900/30",
            "15..29 cut 40, 2 of 6 out, f+ 0 f- 0");
        row("tests are judged, edges included, and never set aside",
            "60/30 80/40 +48/50 +104/1 +105/1 +70/51 +900/1 -70/35 -47/35",
            "48..104 cut 50, 0 of 2 out, f+ 1 f- 3");
        row("one sample", "60/30 +60/30 +61/30", "fails");
        row("none", "", "fails");
    }

    void limits()
    {
        QFETCH(QString, samples);
        QFETCH(QString, outcome);
        auto store = storeOf(samples);
        QCOMPARE(outcomeOf(store), outcome);
        QCOMPARE(outcomeOf(store), outcome);
    }

    void furtherSamplesCanBringAnOutlierBack()
    {
        auto store = storeOf("50/30 50/30 50/30 90/30");
        QCOMPARE(outcomeOf(store), "40..65 cut 40, 1 of 4 out, f+ 0 f- 0");
        store.add({90, 30, false, true});
        store.add({90, 30, false, true});
        QCOMPARE(outcomeOf(store), "40..115 cut 40, 0 of 6 out, f+ 0 f- 0");

        for (int i = 0; i < 7; ++i)
            store.removeLast();
        QCOMPARE(outcomeOf(store), "fails");
    }
};

QTEST_GUILESS_MAIN(AutocalibrationTest)
#include "tst_autocalibration.moc"
