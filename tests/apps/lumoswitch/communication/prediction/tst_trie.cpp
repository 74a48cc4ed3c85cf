#include "communication/prediction/vli.h"
#include "support/logcapture.h"
#include "tries.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

class TrieTest : public QObject
{
    Q_OBJECT

    LogCapture m_log;

private slots:
    void integersTakeSevenBitsAByte()
    {
        const std::pair<quint32, const char *> cases[] = {
            {0, "80"}, {127, "ff"}, {128, "0180"}, {300, "02ac"}, {0xFFFFFFFF, "0f7f7f7fff"}};
        for (const auto &[value, hex] : cases) {
            QCOMPARE(encodeVLI(value).toHex(), hex);
            QCOMPARE(decodeVLI(QByteArray::fromHex(hex)), value);
        }
        QCOMPARE(extractAfterVLIs(encodeVLI(300) + encodeVLI(0) + "äiti", 2), "äiti");
        QCOMPARE(extractAfterVLIs(encodeVLI(300), 2), "");
    }

    void aKeyMayEndInsideALabel()
    {
        Trie trie;
        const int cart = trie.addWord("cart");
        bool exact = true;
        QCOMPARE(trie.find("ca", exact), cart);
        QVERIFY(!exact);
        QCOMPARE(trie.find("cab", exact), -1);
        QCOMPARE(trie.find("carts", exact), -1);
        QVERIFY(!trie.idOf("ca"));
    }

    void ofEqualScoresTheEarlierLeadsAndTheLatestTakesTheLastPlace()
    {
        Trie trie;
        for (const char *word : {"a", "b", "c", "d"})
            trie.addWord(word, 10);
        trie.addWord("e");
        QCOMPARE(best(trie, 3), QByteArrayList({"a", "b", "d"}));
    }

    void agreesWithBruteForce()
    {
        QRandomGenerator random(7);
        const auto randomWord = [&](int shortest, int longest) {
            const char *letters[] = {"a", "b", "c", "ä", "ö"};
            QByteArray word;
            for (int length = random.bounded(shortest, longest + 1); length > 0; --length)
                word += letters[random.bounded(5)];
            return word;
        };

        Trie trie;
        QMap<QByteArray, quint32> scores;
        QMap<QByteArray, int> ids;
        for (int round = 1; round <= 3000; ++round) {
            const QByteArray word = randomWord(1, 6);
            const int id = trie.addWord(word);
            QCOMPARE(id, ids.value(word, id));
            ids[word] = id;
            scores[word] += 5;
            if (round % 100 == 0) {
                trie.errode();
                for (quint32 &score : scores)
                    score -= score > 0;
            }
            if (round % 700 == 0)
                trie.tightenBestValues();

            const QByteArray prefix = randomWord(0, 3);
            const QByteArray excluded = prefix + randomWord(0, 1);
            QList<quint32> expected;
            for (auto entry = scores.lowerBound(prefix);
                 entry != scores.end() && entry.key().startsWith(prefix); ++entry) {
                if (entry.value() > 0 && entry.key() != excluded)
                    expected.append(entry.value());
            }
            std::sort(expected.rbegin(), expected.rend());

            const int count = random.bounded(1, 7);
            const QByteArrayList keys = best(trie, count, prefix, {QString(excluded)});
            QList<quint32> found;
            for (const QByteArray &key : keys) {
                QVERIFY(key.startsWith(prefix) && key != excluded && keys.count(key) == 1);
                found.append(scores.value(key));
            }
            QCOMPARE(found, expected.mid(0, count));
        }
        for (auto entry = ids.begin(); entry != ids.end(); ++entry)
            QCOMPARE(trie.bytesById(entry.value()), entry.key());
    }

    void erosionNamesWhatItLowered()
    {
        Trie trie;
        trie.addWord("car", 1);
        trie.addWord("cart", 2);
        QSignalSpy reduced(&trie, &Trie::wordValueReduced);
        trie.errode();
        QCOMPARE(best(trie, 4), QByteArrayList({"cart"}));
        trie.errode();
        QCOMPARE(reduced.size(), 3);
        QCOMPARE(reduced.last().first().toByteArray(), "cart");
    }

    void aWordIsLoweredByTheIdThatEndsAKey()
    {
        Trie trie;
        const QByteArray id = encodeVLI(trie.addWord("car", 1));
        for (const QByteArray &key : {QByteArray(), id + "car", encodeVLI(2)})
            trie.wordValueReducedSlot(key);
        QCOMPARE(best(trie, 1), QByteArrayList({"car"}));

        trie.wordValueReducedSlot(encodeVLI(300) + id);
        trie.wordValueReducedSlot(id);
        QCOMPARE(best(trie, 1), QByteArrayList());
    }
};

QTEST_GUILESS_MAIN(TrieTest)
#include "tst_trie.moc"
