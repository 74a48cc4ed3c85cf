#include "communication/speech/sapi5.h"
#include "support/fakespeech.h"

#include <QSignalSpy>
#include <QTest>

namespace {

std::unique_ptr<FakeSpeechService> fakeService(bool available)
{
    auto service = std::make_unique<FakeSpeechService>();
    service->available = available;
    return service;
}

struct Rig
{
    explicit Rig(bool available = true)
        : Rig(fakeService(available))
    {}

    explicit Rig(std::unique_ptr<FakeSpeechService> owned)
        : service(owned.get())
        , engine(std::move(owned))
    {
        sapi.setImmediate(true);
    }

    /// How often speechDone has come once the voices' events are delivered.
    int timesDone() const
    {
        QCoreApplication::processEvents();
        return done.count();
    }

    FakeSpeechService *service;
    Sapi5Singleton engine;
    Sapi5 sapi{nullptr, engine};
    QSignalSpy done{&sapi, &Sapi5::speechDone};
    QSignalSpy fed{&sapi, &Sapi5::feeding};
};

} // namespace

class SpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheLastOfSeveralTextsReportsItsEnd_data()
    {
        QTest::addColumn<bool>("firstHasBegun");
        QTest::addColumn<bool>("secondIsTheUsers");
        QTest::newRow("announcement cuts announcement") << true << false;
        QTest::newRow("announcement replaces one not yet begun") << false << false;
        QTest::newRow("user cuts announcement") << true << true;
        QTest::newRow("user replaces an announcement not yet begun") << false << true;
    }

    void onlyTheLastOfSeveralTextsReportsItsEnd()
    {
        QFETCH(bool, firstHasBegun);
        QFETCH(bool, secondIsTheUsers);
        Rig rig;
        rig.sapi.setText("first");
        if (firstHasBegun)
            rig.service->programVoice().begin();
        QCOMPARE(rig.timesDone(), 0);

        FakeVoice &second =
            secondIsTheUsers ? rig.service->userVoice() : rig.service->programVoice();
        secondIsTheUsers ? void(rig.sapi.speakUser("second")) : rig.sapi.setText("second");
        second.begin();
        QCOMPARE(rig.timesDone(), 0);
        QVERIFY(rig.sapi.isSpeaking());

        second.end();
        QCOMPARE(rig.timesDone(), 1);
        QVERIFY(!rig.sapi.isSpeaking());
        QCOMPARE(rig.fed.count(), 2);
    }

    void mutingSilencesOnlyTheProgramVoice()
    {
        Rig rig;
        rig.sapi.setProgramVoiceMuted(true);
        rig.sapi.setText("hush");
        QCOMPARE(rig.done.count(), 1);
        QCOMPARE(rig.fed.count(), 0);
        QVERIFY(rig.service->programVoice().spoken.empty());

        QVERIFY(rig.sapi.speakUser("help"));
        QCOMPARE(rig.service->userVoice().spoken, std::vector<std::string>{"help"});
    }

    void aButtonNameNeverInterrupts()
    {
        Rig rig;
        rig.sapi.speakUser("I would like some tea");
        rig.service->userVoice().begin();
        QCOMPARE(rig.timesDone(), 0);
        QVERIFY(!rig.sapi.speakButtonName("Red"));
        QCOMPARE(rig.sapi.text(), "");

        rig.service->userVoice().end();
        QCOMPARE(rig.timesDone(), 1);
        rig.service->programVoice().refuses = true;
        QVERIFY(rig.sapi.speakButtonName("Red"));
        QCOMPARE(rig.done.count(), 2);
    }

    void withoutVoicesEveryAttemptIsDoneAtOnce()
    {
        Rig rig(false);
        QVERIFY(!rig.sapi.speak());
        QVERIFY(!rig.sapi.speakUser("hello"));
        QCOMPARE(rig.done.count(), 2);
        QCOMPARE(rig.sapi.property("programVolume").toFloat(), 65535.0F);
        QCOMPARE(rig.sapi.getRate(), -1);
    }

    void eachVoiceHasItsOwnSettings()
    {
        Rig rig;
        QCOMPARE(rig.sapi.getNameList(), QStringList({"Anna", "Ben"}));
        rig.sapi.setUserVoice(1);
        rig.sapi.setProgramVoice(-1);
        rig.sapi.setProgramVoice(2);
        rig.sapi.setProperty("userVolume", 40.9F);
        QCOMPARE(rig.sapi.programVoiceName(), "Anna");
        QCOMPARE(rig.sapi.userVoiceName(), "Ben");
        QCOMPARE(rig.sapi.getProgramVolume(), 100);
        QCOMPARE(rig.sapi.getUserVolume(), 40);

        rig.sapi.setProgramVoiceByName("Ben");
        rig.sapi.setProgramVoiceByName("");
        QCOMPARE(rig.sapi.programVoiceName(), "Ben");

        rig.sapi.releaseVoices();
        QVERIFY(rig.sapi.getNameList().isEmpty());
        QVERIFY(rig.sapi.speakUser("still here"));
    }

    void theFlagCheckBitsAccompanyAnyInterest()
    {
        Rig rig;
        const std::uint64_t flagCheck = 1ULL << 30 | 1ULL << 33;
        const std::uint64_t &applied = rig.service->userVoice().interests;
        rig.sapi.setInterest(64);
        QCOMPARE(applied, flagCheck);
        rig.sapi.setInterest(Sapi5::InterestStartInputStream);
        rig.sapi.setInterest(Sapi5::InterestEndInputStream);
        rig.sapi.clrInterest(Sapi5::InterestStartInputStream);
        QCOMPARE(applied, flagCheck | 4);
        rig.sapi.clrInterest(Sapi5::InterestEndInputStream);
        QCOMPARE(applied, std::uint64_t(0));
    }
};

QTEST_GUILESS_MAIN(SpeechTest)
#include "tst_speech.moc"
