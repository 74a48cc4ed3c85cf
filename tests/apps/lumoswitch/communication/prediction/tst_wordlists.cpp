// The word lists that the build has written.

#include "core/files.h"
#include "support/freshhome.h"
#include "tries.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

class WordListsTest : public QObject
{
    Q_OBJECT

    FreshHome m_home;

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("meant");
        QTest::addColumn<QString>("obscenity");
        QTest::newRow("English") << "en_US"
                                 << "I need h"
                                 << "help"
                                 << "shit";
        QTest::newRow("Finnish") << "fi_FI"
                                 << "Tarvitsen a"
                                 << "apua"
                                 << "paska";
        QTest::newRow("Swedish") << "sv_SE"
                                 << "Jag behöver h"
                                 << "hjälp"
                                 << "jävla";
        QTest::newRow("German") << "de_DE"
                                << "Ich brauche H"
                                << "Hilfe"
                                << "Scheiße";
        QTest::newRow("French") << "fr_FR"
                                << "Je peux avoir de l'e"
                                << "eau"
                                << "merde";
        QLoggingCategory::setFilterRules("default.debug=false");
    }

    void theVocabularyIsLargeAndClean()
    {
        QFETCH_GLOBAL(QString, language);
        Trie vocabulary;
        const QString path = PROGRAM_FOLDER "/wordLists/" + language + "_wordList.trie";
        QCOMPARE(load(vocabulary, readFile(path).value()), 0);
        QVERIFY(vocabulary.idOf("-null"));

        QSet<QString> words;
        const QRegularExpression plain("^\\p{L}+(['-]\\p{L}+)*$");
        QObject::connect(&vocabulary, &Trie::wordValueReduced,
                         [&](const QByteArray &key) { words.insert(QString(key).toLower()); });
        vocabulary.errode();
        words.remove("-null");
        QVERIFY(words.size() >= (language == "fi_FI" ? 15000 : 40000));
        for (const QString &word : qAsConst(words))
            QVERIFY2(plain.match(word).hasMatch(), qPrintable(word));
    }

    void knowsEverydayTalkAndSwearsOnlyAfterItsUser()
    {
        QFETCH_GLOBAL(QString, language);
        QFETCH_GLOBAL(QString, typed);
        QFETCH_GLOBAL(QString, meant);
        QFETCH_GLOBAL(QString, obscenity);
        Suggestion engine(PROGRAM_FOLDER);
        load(engine, language);
        QVERIFY(offered(engine, typed).contains(meant));

        QVERIFY(!offered(engine, obscenity, 50).contains(obscenity, Qt::CaseInsensitive));
        speak(engine, obscenity);
        QVERIFY(offered(engine, obscenity.chopped(1)).contains(obscenity));
    }

    void aNameSpokenThreeTimesIsOfferedAfterTwoLettersInAnyContext()
    {
        QFETCH_GLOBAL(QString, language);
        QFETCH_GLOBAL(QString, typed);
        Suggestion engine(PROGRAM_FOLDER);
        load(engine, language);

        // They begin like the commonest words of these languages.
        for (const QString name : {"thea", "colm", "dexa", "Maija", "seppo", "Anja", "vappu"}) {
            for (const char *line : {"1 2 ", "3 4 ", "5 6 "})
                speak(engine, line + name);
            QStringList contexts{"", typed.section(' ', 0, -2) + ' ', "qqq "};
            for (const QString &first : offered(engine, "", 20)) {
                for (const QString &second : offered(engine, first + ' ', 10))
                    contexts << first + ' ' << first + ' ' + second + ' ';
            }
            for (const QString &context : qAsConst(contexts))
                QVERIFY2(offered(engine, context + name.left(2)).contains(name),
                         qPrintable(context + name));
        }
    }
};

QTEST_GUILESS_MAIN(WordListsTest)
#include "tst_wordlists.moc"
