#include "core/files.h"
#include "support/logcapture.h"
#include "tries.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// "car" scores 300 and "cab" 5. Value, parent, label length, label, best, child count, children.
const QByteArray header = "00000001 00000004";
const QByteArray root = "80 80 80 02ac 81 6382";
const QByteArray r = "02ac 82 81 72 02ac 80";
const QByteArray ca = "80 80 82 6361 02ac 82 7281 6283";
const QByteArray b = "85 82 81 62 85 80";
const QByteArray carAndCab = QByteArray::fromHex(header + root + r + ca + b);

void addManyWords(Trie &trie)
{
    for (int number = 0; number < 2500; ++number)
        trie.addWord(QByteArray::number(number * 7919), number);
}

} // namespace

class TrieFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    const QString m_path = m_folder.filePath("words.trie");

private slots:
    // First, so that no loader or saver is still winding down when the process forks.
    void aKillDuringTheSaveLeavesTheEarlierFile()
    {
        QVERIFY(writeAtomically(m_path, carAndCab));
        const pid_t child = fork();
        if (child == 0) {
            // Killed at the moment when the new file reaches 1000 bytes.
            const rlimit size{1000, 1000};
            setrlimit(RLIMIT_FSIZE, &size);
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            {
                Trie trie;
                addManyWords(trie);
                trie.save(m_path);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(readFile(m_path).value(), carAndCab);
    }

    void theFormatIsFixed()
    {
        Trie written;
        written.addWord("car", 300);
        written.addWord("cab");
        QCOMPARE(save(written, m_path), 0);
        QCOMPARE(readFile(m_path)->toHex(' '), carAndCab.toHex(' '));

        Trie read;
        QCOMPARE(load(read, carAndCab), 0);
        QCOMPARE(best(read, 4), QByteArrayList({"car", "cab"}));
        QCOMPARE(read.idOf("cab").value(), 3);
    }

    void aLargeTrieComesBackTheSameWithProgress()
    {
        Trie first;
        addManyWords(first);
        QCOMPARE(save(first, m_path), 0);
        const QByteArray content = readFile(m_path).value();

        Trie second;
        QSignalSpy progress(&second, &Trie::loadProgres);
        QCOMPARE(load(second, content), 0);
        QCOMPARE(progress.size(), first.nodeTotal() / 1000 + 1);
        QCOMPARE(save(second, m_path), 0);
        QCOMPARE(readFile(m_path).value(), content);
    }

    void damageIsRefused_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<int>("result");
        const auto row = [](const char *name, const QByteArray &hex, int result = 3) {
            QTest::newRow(name) << hex << result;
        };
        row("empty", "", 2);
        row("another version", "00000002 00000004" + root + r + ca + b, 2);
        row("a wrong count does no harm", "00000001 ffffffff" + root + r + ca + b, 0);
        row("no root", header);
        row("five-byte integer", header + "0000000080 80 80 80 80");
        row("label longer than the file", header + "80 80 7f7f7fff");
        row("parent out of range", header + root + r + ca + "85 e4 81 62 85 80");
        row("child of itself", header + root + r + "80 80 82 6361 02ac 83 7281 6283 6382" + b);
        row("root as a child", header + root + r + ca + "85 82 81 62 85 81 0080");
        row("child listed twice", header + root + r + "80 80 82 6361 02ac 82 7281 7281" + b);
        row("wrong first byte", header + root + r + ca + "85 82 81 78 85 80");
        row("cycle apart from the root",
            header + "80 80 80 80 80" + "85 82 81 61 85 81 6282" + "85 81 81 62 85 81 6181");
    }

    void damageIsRefused()
    {
        QFETCH(QByteArray, hex);
        QFETCH(int, result);
        const LogCapture log;
        Trie trie;
        QCOMPARE(load(trie, QByteArray::fromHex(hex)), result);
        QCOMPARE(best(trie, 4).size(), result == 0 ? 2 : 0);
        QCOMPARE(load(trie, QByteArray::fromHex(hex), true), result == 0 ? 0 : 6);
    }

    void everyTruncationIsRefused()
    {
        const LogCapture log;
        for (int size = 4; size < carAndCab.size(); ++size) {
            Trie trie;
            QCOMPARE(load(trie, carAndCab.left(size)), 3);
        }
    }

    void theHighestScoreCanBeLoadedAgain()
    {
        Trie trie;
        trie.addWord("less", (1 << 28) - 2);
        trie.addWord("most", (1 << 28) - 2);
        trie.addWord("most");
        QCOMPARE(save(trie, m_path), 0);
        QCOMPARE(load(trie, readFile(m_path).value()), 0);
        QCOMPARE(best(trie, 2), QByteArrayList({"most", "less"}));
    }

    void aFailedSaveIsReportedAndFreesTheTrie()
    {
        Trie trie;
        QCOMPARE(save(trie, m_folder.filePath("missing/words.trie")), 1);
        QVERIFY(trie.saveFinished());
        QCOMPARE(trie.addWord("car"), 1);
    }
};

QTEST_GUILESS_MAIN(TrieFilesTest)
#include "tst_triefiles.moc"
