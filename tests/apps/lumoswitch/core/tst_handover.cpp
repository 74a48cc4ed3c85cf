#include "core/app/commandline.h"
#include "core/externalcommandlistener.h"
#include "core/secondopenlistener.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// The running instance's listener, a later start's, and the raw bytes between them.
struct Ring
{
    Ring()
    {
        reader.initialiseMemory();
        writer.initialiseMemory();
        memory.attach();
    }

    char *bytes() { return static_cast<char *>(memory.data()); }

    QList<QVariantList> drain()
    {
        QSignalSpy commands(&reader, &ExternalCommandListener::executeCommand);
        while (reader.checkMemory()) {
        }
        return commands;
    }

    ExternalCommandListener reader;
    ExternalCommandListener writer;
    QSharedMemory memory{"SorvaneSwitchExternalExecuteMemory"};
};

using Commands = QList<QVariantList>;

} // namespace

class HandOverTest : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("meaning");

        QTest::newRow("all") << "--button 5 --function 2 --target ä"
                             << "5 2 ä";
        QTest::newRow("device list") << "-b -1 -f 0 -t lamp"
                                     << "-1 0 lamp";
        QTest::newRow("target needs function") << "-b 5 -t x"
                                               << "5 255 ";
        QTest::newRow("function needs button") << "-m -f 2"
                                               << "plain start";
        QTest::newRow("no number") << "-b five"
                                   << "0 255 ";
        for (const char *arguments : {"-h", "--help-all", "--version", "--what", "-b"})
            QTest::newRow(arguments) << arguments << "no start";
    }

    void commandLine()
    {
        QFETCH(QString, arguments);
        CommandLine line;
        QString meaning = "plain start";
        if (!line.startsProgram(("lumoswitch " + arguments).split(' ')))
            meaning = "no start";
        else if (const auto c = line.buttonCommand())
            meaning = QString("%1 %2 %3").arg(c->identifier).arg(c->actuator).arg(c->target);
        QTEST(meaning, "meaning");
    }

    void commandsArriveInOrderInTheAgreedLayout()
    {
        Ring ring;
        QCOMPARE(ring.memory.size(), 32770);
        QVERIFY(ring.writer.writeToMemory(258, 300, "Sänky ☀"));
        QVERIFY(ring.writer.writeToMemory(-1));

        QCOMPARE(QByteArray(ring.bytes(), 10).toHex(' '), "00 02 00 00 01 02 2c 53 c3 a4");
        QCOMPARE(QByteArray(ring.bytes() + 258, 6).toHex(' '), "ff ff ff ff ff 00");
        QCOMPARE(ring.drain(), (Commands{{258, 44, "Sänky ☀"}, {-1, -1, ""}}));
    }

    void targetIsLimitedInBytes()
    {
        Ring ring;
        const QString longest = QString("ä").repeated(125);
        QVERIFY(!ring.writer.writeToMemory(1, 1, longest + 'a'));
        QVERIFY(ring.writer.writeToMemory(2, 2, longest));
        QCOMPARE(ring.drain(), (Commands{{2, 2, longest}}));
    }

    void fullRingRefusesAndWrapsAround()
    {
        Ring ring;
        ring.writer.writeToMemory(0, 0, "longer than what follows");
        ring.drain();

        Commands expected;
        for (int identifier = 0; identifier < 128; ++identifier) {
            QVERIFY(ring.writer.writeToMemory(identifier, 1, "x"));
            expected << QVariantList{identifier, 1, "x"};
        }
        QVERIFY(!ring.writer.writeToMemory(128));
        QCOMPARE(ring.drain(), expected);
    }

    void damagedRingRunsNothingAndRecovers()
    {
        Ring ring;
        for (const char *headAndCount : {"\x80\x01", "\x01\x81", "\xff\xff"}) {
            memcpy(ring.bytes(), headAndCount, 2);
            QCOMPARE(ring.drain(), Commands());

            memcpy(ring.bytes(), headAndCount, 2);
            QVERIFY(ring.writer.writeToMemory(7));
            QCOMPARE(ring.drain(), (Commands{{7, -1, ""}}));
        }

        memset(ring.bytes(), 'a', ring.memory.size());
        memcpy(ring.bytes(), "\x7f\x01", 2);
        QCOMPARE(ring.drain().value(0).value(2), QString(251, 'a'));
    }

    void unusableSegmentIsNotTouched()
    {
        QSharedMemory tooSmall("SorvaneSwitchExternalExecuteMemory");
        QVERIFY(tooSmall.create(16));

        ExternalCommandListener listener;
        QVERIFY(!listener.initialiseMemory());
        QVERIFY(!listener.writeToMemory(1));
        QVERIFY(!listener.checkMemory());
    }

    void fullScreenRequests()
    {
        using Answer = SecondOpenListener::Answer;
        const auto request = SecondOpenListener::requestFullScreen;
        QCOMPARE(request(), Answer::Unreachable);

        SecondOpenListener listener;
        QSignalSpy opened(&listener, &SecondOpenListener::openFullScreen);
        QCOMPARE(request(), Answer::Taken);
        QCOMPARE(request(), Answer::Taken);
        listener.checkMemory(true);
        listener.checkMemory(true);
        QCOMPARE(opened.size(), 1);

        // A request that waits when refusal begins is dropped.
        QCOMPARE(request(), Answer::Taken);
        listener.checkMemory(false);
        QCOMPARE(request(), Answer::Refused);
        listener.checkMemory(true);
        QCOMPARE(opened.size(), 1);
    }
};

QTEST_GUILESS_MAIN(HandOverTest)
#include "tst_handover.moc"
