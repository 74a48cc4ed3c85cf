// How well four trained and calibrated sounds are told apart, from each other and from what else a
// microphone hears. The noise timeout follows the clock, so everything is heard in real time, by
// many noise switches side by side.

#include "bench/report.h"
#include "support/freshhome.h"
#include "support/logcapture.h"
#include "support/sounds/noiseuser.h"

#include <QProcess>

#include <cmath>
#include <list>

using namespace sounds;

namespace {

const std::pair<Kind, QString> models[] = {{Kind::Hum, "hum.txt"},
                                           {Kind::Hiss, "hiss.txt"},
                                           {Kind::Click, "click.txt"},
                                           {Kind::Syllable, "syllable.txt"}};
constexpr int takes = 40;
constexpr int minutes = 10;
constexpr std::size_t minute = 60 * rate;

/// Returns the settings.
QVariant trainAndCalibrate()
{
    NoiseUser user;
    for (const auto &[kind, name] : models) {
        std::vector<Kind> others;
        for (const auto &other : models) {
            if (other.first != kind)
                others.push_back(other.first);
        }
        user.train(kind, name);
        user.calibrate(name, kind, others);
    }
    return user.nr.save({});
}

/// Each in a room of its own, like those of the training.
Samples freshTakes(Kind kind)
{
    Samples all;
    for (unsigned i = 0; i < takes; ++i) {
        const Samples take = singleTake(kind, 1000 + 100 * unsigned(kind) + i);
        all.insert(all.end(), take.begin(), take.end());
    }
    return all;
}

/// A room in which fans, traffic and taps come and go: every few seconds another level and colour.
Samples background(unsigned seed)
{
    std::mt19937 random(seed);
    const auto share = [&] { return double(random()) / std::mt19937::max(); };
    Samples samples = Take(seed).pause(60'000);
    double rumble = 0;
    for (std::size_t at = rate; at < minute;) {
        const double level = 10 * std::pow(100, share());
        const double colour = 0.98 * share();
        for (const std::size_t end = std::min(minute, at + std::size_t((1 + 7 * share()) * rate));
             at < end; ++at) {
            rumble = colour * rumble + level * (2 * share() - 1);
            samples[at] += std::int16_t(rumble * std::sqrt(1 - colour * colour));
        }
    }
    return samples;
}

/// A minute of talk, in another voice and at another speed for each seed.
Samples speech(unsigned seed)
{
    const QString voice = QString(seed % 2 ? "en+f%1" : "en+m%1").arg(seed / 2 % 5 + 1);
    QProcess speaker;
    speaker.start("espeak-ng", {"--stdout", "-v", voice, "-s",
                                QString::number(130 + 5 * (seed % 10)), "-f", CONVERSATION});
    if (!speaker.waitForFinished(-1))
        qFatal("espeak-ng does not run");
    const QByteArray pcm = speaker.readAllStandardOutput().mid(44);
    const auto *spoken = reinterpret_cast<const std::int16_t *>(pcm.constData());
    const std::size_t length = std::size_t(pcm.size()) / 2 - 1;

    Samples samples = Take(seed).pause(60'000);
    for (std::size_t at = rate; at < minute; ++at) {
        const double position = double(at + seed % 10 * minute) * 22050 / rate;
        const std::size_t i = std::size_t(position) % length;
        const double between = position - std::floor(position);
        samples[at] += std::int16_t(0.8 * (spoken[i] * (1 - between) + spoken[i + 1] * between));
    }
    return samples;
}

/// Lets a noise switch of its own hear each of the sounds; returns what each reported.
std::vector<QStringList> hear(const std::vector<Samples> &sounds, const QVariant &settings,
                              int timeout)
{
    std::list<NoiseUser> users;
    for (const Samples &sound : sounds) {
        NoiseUser &user = users.emplace_back();
        user.nr.load(settings);
        user.nr.setNoiseTimeout(timeout);
        user.nr.startRecording();
        user.microphone.play(sound, VirtualMicrophone::Pace::RealTime);
    }
    std::vector<QStringList> reports;
    for (NoiseUser &user : users) {
        while (!user.microphone.hasPlayed())
            QTest::qWait(100);
        reports.push_back(user.takeSaid());
    }
    return reports;
}

void reportFalsePresses(const std::string &what, int presses, int sounds)
{
    bench::report("  " + what + ", false presses", 100.0 * presses / std::max(1, sounds), "%",
                  "goal: 2; " + std::to_string(presses) + " in " + std::to_string(sounds)
                      + " sounds");
}

} // namespace

int main(int argc, char *argv[])
{
    const Framework framework;
    const QCoreApplication application(argc, argv);
    const FreshHome home;
    const LogCapture quiet;
    const QVariant settings = trainAndCalibrate();

    std::vector<Samples> sounds;
    for (const auto &model : models)
        sounds.push_back(freshTakes(model.first));
    for (const auto surroundings : {background, speech}) {
        for (unsigned i = 0; i < minutes; ++i)
            sounds.push_back(surroundings(2000 + i));
    }

    for (const int timeout : {500, 1000}) {
        std::printf("Noise timeout %d ms\n", timeout);
        const std::vector<QStringList> reports = hear(sounds, settings, timeout);
        auto report = reports.begin();
        int confused = 0;
        for (const auto &[kind, name] : models) {
            const QStringList said = *report++;
            bench::report("  " + name.chopped(4).toStdString() + ", hits in 40 fresh takes",
                          100.0 * said.count(name) / takes, "%", "goal: 95");
            confused += said.size() - said.count(name) - said.count("fail");
        }
        reportFalsePresses("one sound for another", confused, takes * int(std::size(models)));
        for (const char *what : {"ten minutes of background noise", "ten minutes of speech"}) {
            QStringList said;
            for (int i = 0; i < minutes; ++i)
                said += *report++;
            reportFalsePresses(what, said.size() - said.count("fail"), said.size());
        }
    }
}
