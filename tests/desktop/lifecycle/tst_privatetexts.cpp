#include "support/desktop/communicator.h"
#include "support/desktop/scanning.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QDirIterator>
#include <QRegularExpression>

using namespace desktop;

namespace {

/// A word that the program knows nothing of, in texts that it types, speaks, keeps and copies.
const QString secret = "Vexwarble";

QJsonObject textItem(const QString &string)
{
    return {{"string", string}, {"active", true}, {"image", "image://gfx/Ab.svg"}};
}

/// The files of the product folder that hold the secret, in any case.
QStringList filesHolding(const Program &program)
{
    const QDir folder(program.path());
    QStringList found;
    for (QDirIterator files(folder.path(), QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        if (contentOf(path).toLower().contains(secret.toLower().toUtf8()))
            found.append(folder.relativeFilePath(path));
    }
    return found;
}

/// The communicator opens with the line being edited, and types it back with a space.
void writeThroughTheCommunicator(const Program &program, const QString &switchKey, Editor &editor)
{
    const QString line = editor.text();
    tapKey(switchKey);
    const Communicator communicator(program);
    AWAIT_EQUAL(communicator.message(), line);
    communicator.click({"Space", "Write"});
    AWAIT_EQUAL(editor.text(), line + ' ');
}

} // namespace

class PrivateTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void whatTheUserTypesSaysAndKeepsStaysOutOfTheLog()
    {
        Program program;
        // A phrase or a layout's field that cannot be used is logged, but not its words.
        program.writeDocument("phrases", {{"phrases", QJsonArray{QJsonObject{{"text", secret}}}}});
        const QJsonObject cell{{"key", "k"}, {"speech", QJsonArray{secret}}};
        const QJsonObject layout{
            {"name", "Mine"}, {"layoutID", 40}, {"items", QJsonArray{cell, "b"}}};
        program.writeDocument("layouts", {{"layouts", QJsonArray{layout}}});
        const QJsonObject texts{{"items", QJsonArray{textItem(secret), textItem("Other")}},
                                {"write", true},
                                {"speak", true}};
        const QJsonObject key{{"configMode", "Key"}, {"code", 0x41}, {"text", secret}};
        const QJsonObject communicator{{"configMode", "fullScreen"}};
        startWithSwitches(program,
                          {switchOn(F5, "Text", texts), switchOn(F6, "Key", key),
                           switchOn(F7, "Key", communicator),
                           switchOn(F8, "Key", keyboardFunction(40))},
                          {{"speakOnText", true}, {"stepping", QJsonObject{{"delay", 600000}}}});
        Editor editor;

        // The choice names the texts aloud; the chosen one is typed and spoken.
        tapKey("F5");
        program.waitForLog("text: <9 characters>");
        tapKey("F5");
        AWAIT_EQUAL(editor.text(), secret);
        tapKey("F6");
        AWAIT_EQUAL(editor.text(), secret + 'a');
        Keyboard(program, "F8").choose("b");
        AWAIT_EQUAL(editor.text(), secret + "ab");
        setClipboard(secret + " copied");
        writeThroughTheCommunicator(program, "F7", editor);
        QCOMPARE(clipboardText(), secret + " copied");
        program.kill();

        // This start keeps the crashed run's log, and its vocabulary learns the line at the end.
        program.start();
        program.waitUntilEditable();
        editor.activate(); // away from the settings window
        writeThroughTheCommunicator(program, "F7", editor);
        program.closeWindow();
        program.click("Discard"); // the language that the communicator used
        QCOMPARE(program.waitForExit(), 0);

        const QStringList crashCopies = QDir(program.path("Logs")).entryList({"crashLog*.txt"});
        QCOMPARE(crashCopies.size(), 1);
        const QString crashed = program.readFile("Logs/" + crashCopies.first());
        for (const char *line :
             {"ignoring a phrase in phrases: <", "ignoring speech of a layout: <13 characters>",
              "Sapi5Singleton::speak: text: <9 characters>",
              "TextActuatorItem::send: sending: <9 characters>", "spoken text: <9 characters>",
              "code: 65, text: <9 characters>"})
            QVERIFY2(crashed.contains(line), line);
        const QString last = program.readFile("log.txt");
        for (const char *line : {"suggestions for <12 characters>", "speaking text <13 characters>",
                                 "sending: <13 characters>"})
            QVERIFY2(last.contains(line), line);

        // The user's own documents keep the texts: the settings with their backups, the
        // phrases, the layouts and the vocabulary. Nothing else does.
        const QRegularExpression documents(
            R"(^((config|phrases|layouts)\.json|backups/.+|\w+_(wordList|trigram)\.trie)$)");
        const QStringList holders = filesHolding(program);
        QVERIFY2(holders.contains("config.json"), qPrintable(holders.join(", ")));
        QStringList others;
        for (const QString &file : holders) {
            if (!documents.match(file).hasMatch())
                others.append(file);
        }
        QCOMPARE(others, QStringList());
    }
};

QTEST_GUILESS_MAIN(PrivateTextsTest)
#include "tst_privatetexts.moc"
