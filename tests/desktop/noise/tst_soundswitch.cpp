// Sounds are played in real time, and a busy machine may garble or miss one. So, like the user,
// these steps make a sound again until the program has understood.

#include "support/desktop/soundserver.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"
#include "support/sounds/sounds.h"

#include <QFile>

using namespace desktop;
using sounds::Kind;

namespace {

constexpr int mostTries = 40;

void make(const sounds::Samples &sound)
{
    QVERIFY(sounds::playIntoMicrophone(sound));
}

/// How many recordings and sounds the recogniser has judged.
int results(const Program &program)
{
    return program.log().count("resultsCb");
}

void openNoisePage(const Program &program)
{
    program.click("Device");
    program.click("Settings");
    program.click("Noise recognition", "page tab");
}

void train(const Program &program, const QString &name)
{
    program.click("Train", "radio button");
    program.click("Name: ", "text");
    typeText(name);
    const Element start = program.element("Start", "push button");
    const Element status = program.element("Give new model name and press start");
    const Element stop = program.element("Stop", "push button");
    const QString file = program.path("noiseModels/" + name + ".txt");

    for (int i = 0; i < mostTries && !QFile::exists(file) && !QTest::currentTestFailed(); ++i) {
        const int before = results(program);
        start.activate();
        make(sounds::trainingTake(Kind::Hum, i));
        stop.activate();
        AWAIT(results(program) > before);
        AWAIT(status.name() != "Training in progress...");
    }
    program.element(name + ".txt");
    screenshot("noise-training");
}

void calibrate(const Program &program)
{
    program.click("Test", "radio button");
    const Element command = program.element("Give a noise that should pass");
    const Element start = program.element("Start recording");
    const auto isDone = [&] { return program.log().contains("outlier removal done"); };
    for (int i = 0; i < mostTries && !isDone() && !QTest::currentTestFailed(); ++i) {
        const Kind kind = command.name().contains("not") ? Kind::Hiss : Kind::Hum;
        const int before = results(program);
        start.activate();
        make(sounds::singleTake(kind, 100 + i));
        AWAIT(results(program) > before);
        AWAIT(isDone() || start.is(Element::State::Showing));
    }
    screenshot("noise-calibrated");
    program.click("Finish");
    program.click("Manual", "radio button");
    program.element("Dist. cutoff", "slider");
    screenshot("noise-manual");
}

void onlyAHumTypes(const Program &program, const QString &text)
{
    const Editor editor;
    const auto makeUntil = [&](Kind kind, const std::function<bool()> &understood) {
        for (int i = 0; i < mostTries && !understood(); ++i) {
            make(sounds::singleTake(kind, 100 + i));
            QTest::qWait(500);
        }
    };

    makeUntil(Kind::Syllable, [&, before = results(program)] { return results(program) > before; });
    make(sounds::Take(7).pause(1000));
    QTest::qWait(100);
    QCOMPARE(editor.text(), "");
    makeUntil(Kind::Hum, [&] { return !editor.text().isEmpty(); });
    AWAIT(editor.text().startsWith(text));
}

} // namespace

class SoundSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewUserTypesByHumming()
    {
        Program program;
        // The longest timeout, so that a sound which arrives late is still judged whole.
        startWithSwitches(program, {switchOn(F5, "Text", texts({"Hei"}))},
                          {{"height", 840}, {"nrSettings", QJsonObject{{"noiseTimeout", 3000}}}},
                          {});
        program.waitUntilEditable();
        openNoisePage(program);
        train(program, "hum");
        calibrate(program);
        program.click("Use", "radio button");
        program.click("Settings");

        program.click("General settings for this button");
        program.click("Noise", "page tab");
        program.click("hum.txt", "check box");
        screenshot("noise-activators");
        tapKey("Escape");
        onlyAHumTypes(program, "Hei");

        program.closeWindow();
        program.click("Save");
        QCOMPARE(program.waitForExit(), 0);

        // Finnish writes its decimals with a comma. The sound server comes after the program, as
        // after a slow start of the desktop, and nobody clicks anything.
        program.writeDocument("locale", {{"current", "fi_FI"}});
        program.environment.insert("LC_ALL", "fi_FI.UTF-8");
        SoundServer server;
        server.end();
        program.start({"-m"});
        program.waitForLog("Failed to start recording");
        server.start();
        onlyAHumTypes(program, "Hei");
    }

    void withoutAMicrophoneThePageWarnsAndOtherSwitchesWork()
    {
        Program program;
        program.environment.insert("PULSE_SERVER", "unix:/nowhere");
        startWithSwitches(program, {switchOn(F5, "Text", texts({"x"}))},
                          {{"useNoiseRecognition", true}}, {});
        program.waitForLog("Failed to start recording");
        openNoisePage(program);
        program.element("Unable to use noise recognition. Check that microphone exists.");
        screenshot("noise-unusable");

        const Editor editor;
        tapKey("F5");
        AWAIT_EQUAL(editor.text(), "x");
    }
};

QTEST_GUILESS_MAIN(SoundSwitchTest)
#include "tst_soundswitch.moc"
