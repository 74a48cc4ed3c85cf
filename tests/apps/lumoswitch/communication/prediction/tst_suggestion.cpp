#include "communication/prediction/vli.h"
#include "communication/prediction/wordcontext.h"
#include "core/files.h"
#include "core/system.h"
#include "support/freshhome.h"
#include "support/logcapture.h"
#include "tries.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

class SuggestionTest : public QObject
{
    Q_OBJECT

    LogCapture m_log;
    std::optional<FreshHome> m_home;
    std::optional<Suggestion> m_engine;

    QString shipped(const QString &name) const { return m_home->path("wordLists/" + name); }
    static QString own(const QString &name) { return System::pathInDirectory(name); }
    static QStringList ownFiles() { return QDir(own("")).entryList(QDir::Files); }

    /// Ships the words, best first, with the triple "I like cake" and the pair "like coffee".
    void ship(const QString &language, const QByteArrayList &words)
    {
        Trie vocabulary, bigram, trigram;
        vocabulary.addWord(noWord, 100);
        quint32 score = 14;
        for (const QByteArray &word : words)
            vocabulary.addWord(word, score--);
        const auto id = [&](const char *word) { return encodeVLI(vocabulary.addWord(word, 0)); };
        trigram.addWord(id("I") + id("like") + "cake", 1);
        bigram.addWord(id("like") + "cake", 2);
        bigram.addWord(id("like") + "coffee", 1);
        save(vocabulary, shipped(language + "_wordList.trie"));
        save(bigram, shipped(language + "_bigram.trie"));
        save(trigram, shipped(language + "_trigram.trie"));
    }

    void restart()
    {
        m_engine.emplace(m_home->path(""));
        QCOMPARE(load(*m_engine, "en"), 1);
    }

    void say(const QString &line) { speak(*m_engine, line); }
    QString after(const QString &text, int count = 4) const
    {
        return offered(*m_engine, text, count).join(' ');
    }

private slots:
    void init()
    {
        m_home.emplace();
        QDir().mkpath(shipped(""));
        ship("en", {"I", "can", "Can", "like", "come", "cake", "coffee", "Carl"});
        ship("fi", {"kahvi", "kakku"});
        restart();
    }

    void cleanup() { m_engine.reset(); }

    void context_data()
    {
        QTest::addColumn<QString>("expected");
        const std::pair<const char *, const char *> cases[] = {
            {"ca", "-null|-null|ca"},       {"I ", "-null|I|"},
            {"well, I like c", "I|like|c"}, {"I do. Ca", "-null|-null|Ca"},
            {"oh! so  ä", "-null|so|ä"},    {"a well-known f", "well|well-known|f"},
            {"I don't k", "don'|don't|k"},  {"de l'ea", "l'|l'|ea"},
            {"room 12 i", "room|12|i"}};
        for (const auto &[text, expected] : cases)
            QTest::newRow(text) << expected;
    }

    void context()
    {
        const auto context = WordContext::atEndOf(QString(QTest::currentDataTag()));
        QTEST(QString(context.beforePrevious + '|' + context.previous + '|' + context.fragment),
              "expected");
    }

    void splitsLinesIntoWords()
    {
        QCOMPARE(m_engine->getWords(" It's 4 o'clock, äiti!"),
                 QVariantList({"It", "s", "4", "o", "clock", "äiti"}));
        QCOMPARE(m_engine->getLastWord("mp3s"), "s");
    }

    void asksTriplesThenPairsThenWords()
    {
        QCOMPARE(after("I like c"), "cake coffee can come");
        QCOMPARE(after("can like co"), "coffee come");
        QCOMPARE(after("Zed like co"), "come coffee");
        QCOMPARE(after("I lik co"), "come coffee");
    }

    void neverOffersTheStartMarkOrAWordTwice()
    {
        QCOMPARE(after(""), "I can like come");
        QCOMPARE(m_engine->getNBestWords({"CAN"}, 2, "c", true), QVariantList({"CAN", "come"}));
    }

    void fillsUpWithTheOtherCase()
    {
        QCOMPARE(after("ca"), "can cake Carl");
        QCOMPARE(after("Ca"), "Can Carl cake");
        QCOMPARE(m_engine->getNBestWords({}, 4, "ca", false).size(), 2);
    }

    void learnsWordsInTheirContext()
    {
        say("I like cats. Cows, too");
        QCOMPARE(after("I like c", 2), "cats cake");
        QCOMPARE(after("so! C", 1), "Cows");
        QCOMPARE(after("Cows ", 1), "too");
    }

    void learnsAVeryLongText()
    {
        say(QString("on and ").repeated(200000) + "end");
        QCOMPARE(after("on and e"), "end");
    }

    void whatWasLearntOutlivesTheProgram()
    {
        QCOMPARE(save(*m_engine), 1);
        QCOMPARE(ownFiles(), QStringList());

        say("I like cats");
        QSignalSpy progress(&*m_engine, &Suggestion::fileOperationProgress);
        QCOMPARE(save(*m_engine), 1);
        QVERIFY(m_engine->saved());
        QCOMPARE(progress.last().first(), 100);
        QCOMPARE(ownFiles(), QStringList({"en_trigram.trie", "en_wordList.trie"}));
        restart();
        QCOMPARE(after("I like c"), "cats cake coffee can");
    }

    void queuedActionsKeepTheLanguagesApart()
    {
        say("zebra");
        const auto inOneGo = [&] {
            m_engine->loadVocabulary("fi");
            say("zoo");
            m_engine->saveNgram();
            m_engine->loadVocabulary("en");
        };
        QCOMPARE(reportsAfter(*m_engine, inOneGo), 1);
        QCOMPARE(m_engine->loadedLanguage(), "en");
        QCOMPARE(after("k"), "");
        QCOMPARE(after("ze") + ' ' + after("zo"), "zebra zoo");
        QCOMPARE(ownFiles().filter("fi_"), QStringList());
    }

    void aFailedSaveEndsAndIsTriedAgain()
    {
        say("zebra");
        QDir().mkpath(own("en_wordList.trie"));
        QCOMPARE(save(*m_engine), 1);
        QVERIFY(!m_engine->saved());

        QDir().rmdir(own("en_wordList.trie"));
        QCOMPARE(save(*m_engine), 1);
        restart();
        QCOMPARE(after("z"), "zebra");
    }

    void resetForgetsOnlyThatLanguage()
    {
        say("zebra");
        save(*m_engine);
        say("zoo");
        QCOMPARE(reportsAfter(*m_engine, [&] { m_engine->resetVocabulary("fi"); }), 1);
        QCOMPARE(after("z"), "zebra zoo");

        QCOMPARE(reportsAfter(*m_engine, [&] { m_engine->resetVocabulary(); }), 1);
        QCOMPARE(after("z") + after("l"), "like");
        save(*m_engine);
        QCOMPARE(ownFiles(), QStringList());
    }

    void aDamagedUserCopyIsSetAside_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("en_trigram.trie")
            << "cake coffee can come cats"
            << QStringList{"en_trigram.trie.damaged", "en_wordList.trie"};
        QTest::newRow("en_wordList.trie")
            << "cake coffee can come Carl"
            << QStringList{"en_trigram.trie.damaged", "en_wordList.trie.damaged"};
    }

    void aDamagedUserCopyIsSetAside()
    {
        say("I like cats");
        save(*m_engine);
        QVERIFY(QFile::resize(own(QTest::currentDataTag()), 20));
        restart();
        QTEST(after("I like c", 5), "words");
        QTEST(ownFiles(), "files");
    }

    void aBadShippedFileStillEndsTheLoad_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("words");
        for (const bool missing : {true, false}) {
            QTest::addRow("vocabulary %d", missing) << "en_wordList.trie" << missing << "";
            QTest::addRow("trigram %d", missing) << "en_trigram.trie" << missing << "";
            QTest::addRow("bigram %d", missing) << "en_bigram.trie" << missing << "cake can";
        }
    }

    void aBadShippedFileStillEndsTheLoad()
    {
        QFETCH(QString, file);
        QFETCH(bool, missing);
        QVERIFY(missing ? QFile::remove(shipped(file)) : QFile::resize(shipped(file), 0));
        restart();
        QTEST(after("I like c", 2), "words");
        say("zebra");
        QCOMPARE(save(*m_engine), 1);
        QCOMPARE(ownFiles().isEmpty(), !m_engine->ready());
    }

    void nothingReadableAtAllStillEndsTheLoad()
    {
        QDir(shipped("")).removeRecursively();
        QVERIFY(writeAtomically(own("en_wordList.trie"), ""));
        restart();
        QVERIFY(!m_engine->ready());
    }

    void erosionWaitsForEnoughLines()
    {
        QFile::remove(shipped("en_bigram.trie"));
        restart();
        const auto firstAfterAnotherLine = [&] {
            say("hello");
            save(*m_engine);
            return after("I like c", 1);
        };
        for (int line = 1; line <= 3; ++line)
            QCOMPARE(firstAfterAnotherLine(), "cake");
        m_engine->setProperty("erosionSpeed", 0);
        QCOMPARE(firstAfterAnotherLine(), "cake");
        m_engine->setProperty("erosionSpeed", 1);
        QCOMPARE(firstAfterAnotherLine(), "can");
    }

    void erosionLowersTheTriplesOwnWordOnce()
    {
        say("hyvä. zoo. I zoo. like zoo");
        m_engine->setProperty("erosionThres", 0);
        m_engine->setProperty("erosionSpeed", 5);
        save(*m_engine);
        QCOMPARE(after("h"), "");
        QCOMPARE(after("z"), "zoo");
        QCOMPARE(after("co"), "come coffee");
    }
};

QTEST_GUILESS_MAIN(SuggestionTest)
#include "tst_suggestion.moc"
