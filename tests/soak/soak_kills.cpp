// $KILLS kills of one user's program, most of them in the middle of a save. Every start must have
// what the user had before that save or after it.

#include "soak/ambush.h"
#include "soak/chance.h"
#include "soak/household.h"
#include "support/desktop/communicator.h"
#include "support/desktop/switches.h"
#include "support/sounds/sounds.h"

#include <QDirIterator>
#include <QJsonDocument>

using namespace desktop;
using namespace soak;

namespace {

/// How much there is of each thing. Every save of the run adds one to one of them.
using Belongings = QMap<QString, int>;

const QString firstWord = "Zorblax";

} // namespace

class Kills : public QObject
{
    Q_OBJECT

    InstalledProgram program;
    Communicator communicator{program};
    Belongings expected;
    /// What the interrupted save would have added to.
    QString growing;
    bool vocabularyWasTouched = false;
    QMap<QString, int> outcomes;

    Belongings belongings() const
    {
        const QJsonObject config = program.document("config");
        int models = 0;
        for (const QString &name : QDir(program.path("noiseModels")).entryList({"*.txt"}))
            models += QJsonDocument::fromJson(program.readFile("noiseModels/" + name)).isObject();
        return {{"buttons", config["buttons"].toArray().size()},
                {"settings", config["width"].toInt()},
                {"layouts", program.document("layouts")["layouts"].toArray().size()},
                {"phrases", program.document("phrases")["phrases"].toArray().size()},
                {"vocabulary files", QDir(program.path()).entryList({"*.trie"}).size()},
                {"models", models}};
    }

    QStringList filesNamed(const QString &pattern) const
    {
        QStringList files;
        for (QDirIterator each(program.path(), {pattern}, QDir::Files,
                               QDirIterator::Subdirectories);
             each.hasNext();)
            files.append(each.next());
        return files;
    }

    void start()
    {
        program.start();
        program.waitForLog("found 3 buttons");
        program.waitUntilEditable();
    }

    void press(const QString &name) { program.element(name, "push button").activate(); }

    void openCommunicator()
    {
        tapKey(communicatorProbe.key);
        AWAIT_EQUAL(activeWindowTitle(), "Communicator scanning");
    }

    /// Replaces the message.
    void type(const QString &text)
    {
        tapKey("ctrl+a");
        typeText(text);
        AWAIT_EQUAL(communicator.message(), text);
    }

    // Each of these makes a change and returns the step that saves it.
    using Save = std::function<void()>;

    Save clickOn(const QString &name)
    {
        return [button = program.element(name, "push button")] { button.click(); };
    }

    Save widenTheWindow()
    {
        runTool("wmctrl", {"-F", "-r", "Sorvane Switch", "-e",
                           QString("0,-1,-1,%1,-1").arg(expected["settings"] + 1)});
        return clickOn("Save changes");
    }

    Save copyALayout()
    {
        press("Change");
        press("Copy ABC (eng)");
        return clickOn("Ok");
    }

    Save addAPhrase()
    {
        press("Settings");
        program.click("Fullscreen", "page tab");
        press("Edit phrases");
        press("add");
        return clickOn("Save");
    }

    Save speak(const QString &word)
    {
        vocabularyWasTouched = true;
        openCommunicator();
        type(word);
        communicator.cell("Speak").click();
        program.waitForLog("speaking text");
        program.closeCommunicator();
        return [this] { program.closeWindow(); };
    }

    /// The third recording completes a model. A busy machine may garble one, and the count
    /// restarts.
    Save trainAModel()
    {
        press("Device");
        press("Settings");
        program.click("Noise recognition", "page tab");
        program.click("Train", "radio button");
        program.click("Name: ", "text");
        typeText(QString("hum%1").arg(expected["models"]));
        const Element status = program.element("Give new model name and press start");
        const Element start = program.element("Start", "push button");
        const Element stop = program.element("Stop", "push button");
        Save record = [start, stop] {
            start.click();
            sounds::playIntoMicrophone(
                sounds::trainingTake(sounds::Kind::Hum, uint(between(1, 99))));
            if (stop.is(Element::State::Enabled))
                stop.click();
        };
        for (int take = 0; take < 10 && !status.name().contains("2/3"); ++take) {
            record();
            waitFor("the verdict", [&] { return status.name() != "Training in progress..."; });
        }
        return record;
    }

    void killDuring(const QString &what, const Save &save, int mostChanges)
    {
        growing = expected.contains(what) ? what : QString();
        if (QTest::currentTestFailed())
            return;
        Ambush ambush(program.pid(), program.path(), between(1, mostChanges));
        save();
        if (ambush.wait() == 0)
            ++outcomes[what + " not saved at all"];
    }

    void checkTheFiles()
    {
        const Belongings found = belongings();
        const bool wasSaved = found.value(growing) == expected.value(growing) + 1;
        if (!growing.isEmpty())
            ++outcomes[growing + (wasSaved ? " grew" : " stayed")];
        if (wasSaved)
            ++expected[growing];
        growing.clear();
        for (const QString &thing : found.keys()) {
            if (found[thing] != expected[thing])
                fail(QString("%1: %2 in place of %3")
                         .arg(thing)
                         .arg(found[thing])
                         .arg(expected[thing]));
        }
        expected = found;
    }

    void checkTheStart()
    {
        start();
        if (std::exchange(vocabularyWasTouched, false)) {
            openCommunicator();
            type(firstWord.left(3));
            communicator.cell(firstWord);
            program.closeCommunicator();
        }
        QCOMPARE(filesNamed("*.damaged"), QStringList());
        QCOMPARE(belongings(), expected);
    }

private slots:
    void initTestCase()
    {
        expected["settings"] = 900;
        QDir().mkpath(program.path("noiseModels"));
        startWithSwitches(
            program,
            {entryOf(switchFor(Function::Key)), entryOf(typingProbe), entryOf(communicatorProbe)},
            {{"width", 900}, {"height", 840}, {"vocabulary", QJsonObject{{"erosionSpeed", 0}}}},
            {});
        program.waitUntilEditable();
        copyALayout()();
        addAPhrase()();
        widenTheWindow()();
        speak(firstWord)();
        QCOMPARE(program.waitForExit(), 0);
        expected = belongings();
        qInfo() << expected;
        checkTheStart();
    }

    void kill_data()
    {
        QTest::addColumn<QString>("moment");
        const QStringList moments{"starting",   "running",    "settings",   "settings",
                                  "layouts",    "layouts",    "phrases",    "phrases",
                                  "vocabulary", "vocabulary", "vocabulary", "models"};
        for (int number = 1; number <= qEnvironmentVariableIntValue("KILLS"); ++number) {
            const QString moment = anyOf(moments);
            QTest::addRow("%d, %s", number, qPrintable(moment)) << moment;
        }
    }

    void kill()
    {
        QFETCH(QString, moment);
        if (moment == "starting") {
            program.kill();
            program.launch();
            QTest::qWait(between(0, 1500));
        } else if (moment == "running") {
            tapKey(anyOf(QList{switchFor(Function::Key), typingProbe, communicatorProbe}).key);
            QTest::qWait(between(0, 1500));
        } else if (moment == "settings") {
            killDuring(moment, widenTheWindow(), 10);
        } else if (moment == "layouts") {
            killDuring(moment, copyALayout(), 3);
        } else if (moment == "phrases") {
            killDuring(moment, addAPhrase(), 3);
        } else if (moment == "models") {
            killDuring(moment, trainAModel(), 3);
        } else {
            QString word;
            while (word.size() < 8)
                word += QChar(between('a', 'z'));
            killDuring(moment, speak(word), 8);
        }
        program.kill();
        checkTheFiles();
        checkTheStart();
    }

    void cleanupTestCase()
    {
        for (const QString &outcome : outcomes.keys())
            qInfo("%3d times %s", outcomes[outcome], qPrintable(outcome));
        qInfo("%d half-written files were left lying", filesNamed("*.*.??????").size());
    }
};

QTEST_GUILESS_MAIN(Kills)
#include "soak_kills.moc"
