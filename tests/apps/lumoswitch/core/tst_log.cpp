#include "core/exception.h"
#include "core/files.h"
#include "core/log.h"

#include <QTemporaryDir>
#include <QTest>

#include <thread>

class LogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    const QString path = folder.filePath("log.txt");

    /// What is in the file, still open, once `write` has run.
    template <typename Write>
    QStringList logged(Write write, bool append = false)
    {
        __log_set_file(path, append);
        const QtMessageHandler before = qInstallMessageHandler(logMessageHandler);
        write();
        qInstallMessageHandler(before);
        return QString(readFile(path).value()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void cleanup() { __log_set_file(); }

    void lines()
    {
        const QStringList lines = logged([] {
            LOG_INFO("%i %s %ls", 7, "ä", qUtf16Printable(QString("ö")));
            LOG_ERROR(QString("100%s \"C:\\\"\n"));
            LOG_DEBUG("");
            qWarning("from Qt");
        });
        QCOMPARE(lines, (QStringList{"\"info: LogTest::lines: 7 ä ö\"",
                                     "\"error: LogTest::lines: 100%s \\\"C:\\\\\\\"\\n\"",
                                     "\"debug: LogTest::lines: \"", "from Qt"}));
    }

    void functionNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("int main(int, char**)") << "main";
        QTest::newRow("virtual Startup::~Startup()") << "Startup::~Startup";
        QTest::newRow("const QMap<int, std::function<void(int)> >& A::B::get() const")
            << "A::B::get";
        QTest::newRow("void {anonymous}::Box<T>::put(T) [with T = int]") << "Box::put";
        QTest::newRow("Button *(anonymous namespace)::find(int)") << "find";
    }

    void functionNames() { QTEST(QString(logFunctionName(QTest::currentDataTag())), "name"); }

    void aWithheldTextLeavesOnlyItsLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("empty") << ""
                               << "<0 characters>";
        QTest::newRow("one") << "x"
                             << "<1 character>";
        QTest::newRow("beyond UTF-16's first plane") << "ä😀 \"<3>\""
                                                     << "<8 characters>";
    }

    void aWithheldTextLeavesOnlyItsLength()
    {
        QFETCH(QString, text);
        QTEST(withheld(text), "standIn");
    }

    void exceptionsLogThemselvesOnce()
    {
        const QStringList lines = logged([] {
            QCOMPARE(Exception("50%i ä").what(), "50%i ä");
            const WinapiException original("Port::open: CreateFile", {5, "Access is denied."});
            const WinapiException copy = original;
            QCOMPARE(copy.errorCode(), 5);
        });
        QCOMPARE(lines, (QStringList{"\"error: Exception::Exception: 50%i ä\"",
                                     "\"error: WinapiException::WinapiException: "
                                     "Port::open: CreateFile: (5) Access is denied.\""}));
    }

    void fileIsTruncatedAppendedToOrGivenUp()
    {
        logged([] { qInfo("first"); });
        logged([] { qInfo("second"); });
        const auto moveToBadPath = [this] {
            qInfo("third");
            __log_set_file(folder.filePath("missing/log.txt"));
            qInfo("fourth");
        };
        QCOMPARE(logged(moveToBadPath, true), (QStringList{"second", "third"}));
    }

    void threadsDoNotMixTheirLines()
    {
        QStringList lines = logged([] {
            const auto write = [](char letter) {
                for (int i = 0; i < 100; ++i)
                    log("info", "f", QString(40, letter));
            };
            std::thread other(write, 'a');
            write('b');
            other.join();
        });
        QCOMPARE(lines.size(), 200);
        lines.removeDuplicates();
        QCOMPARE(lines.size(), 2);
    }

    void heldLinesAreWrittenInTheirOrderOrDropped()
    {
        const auto attempt = [](bool isNews) {
            const auto held = std::make_shared<LogHold>();
            const LogHold::Scope scope(held);
            log("info", "f", "1");
            std::thread([held] {
                const LogHold::Scope otherThread(held);
                log("info", "g", "2");
            }).join();
            {
                const LogHold::Scope unheld(nullptr);
                log("info", "f", "now");
            }
            log("info", "f", "3");
            if (isNews)
                held->write();
            log("info", "f", "4");
        };
        QCOMPARE(logged([&] {
                     attempt(false);
                     log("info", "f", "after");
                 }),
                 (QStringList{"\"info: f: now\"", "\"info: f: after\""}));
        QCOMPARE(logged([&] { attempt(true); }),
                 (QStringList{"\"info: f: now\"", "\"info: f: 1\"", "\"info: g: 2\"",
                              "\"info: f: 3\"", "\"info: f: 4\""}));
    }
};

QTEST_GUILESS_MAIN(LogTest)
#include "tst_log.moc"
