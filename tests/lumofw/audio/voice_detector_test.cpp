#include "lumofw/audio/chain.h"
#include "lumofw/audio/vad/pre_filter.h"

#include <cmath>

using namespace lumofw;

namespace {

constexpr int quiet = 20;
constexpr int loud = 3000;

/// A square wave, whose level is its amplitude.
sounds::Samples tone(int level, int milliseconds)
{
    sounds::Samples samples(std::size_t(milliseconds) * 16);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(i % 8 < 4 ? level : -level);
    return samples;
}

class Detector : public AudioTest
{
protected:
    /// Starts in a quiet room, one second before the first sound.
    void start(const char *mode, int trailingSilence = 500)
    {
        const auto note = [](void *journal, const LumofwJsonValue *event, LumofwJsonValue **) {
            const double offset = numberOf(event, "audioStreamOffset");
            const std::string detail =
                offset < 0 ? textOf(event, "reason") : std::to_string(int(offset) / 32);
            static_cast<Journal *>(journal)->add(textOf(event, "event")
                                                 + (detail.empty() ? "" : " " + detail));
        };
        detector.registerCallback("events", note, &journal);
        chain.set(detector, "mode", mode);
        chain.set(detector, "trailingSilence", trailingSilence);
        ASSERT_EQ(chain.start(), LUMOFW_OK);
        hear({{quiet, 1000}});
    }

    /// Feeds pairs of level and milliseconds, and returns what happened.
    Texts hear(std::initializer_list<std::pair<int, int>> stretches)
    {
        for (const auto &[level, milliseconds] : stretches)
            source.feed(tone(level, milliseconds));
        return journal.take();
    }

    void mute(bool muted) { lumofw_audio_path_mute(chain.path(), muted); }

    Chain chain;
    Journal &journal = chain.journal;
    Feeder &source = chain.add<Feeder>();
    LumofwAudioModule &detector = chain.add("VAD");
    Probe &recogniser = chain.add<Probe>(journal);
};

TEST_F(Detector, ParametersAreClampedOrRefused)
{
    const auto get = [this](const char *name) {
        return lumofw_json_get_int(detector.parameter(name).get(), -1);
    };
    EXPECT_EQ(get("delayMs"), 600);
    chain.set(detector, "trailingSilence", 0);
    EXPECT_EQ(get("trailingSilence"), 500);
    EXPECT_EQ(get("delayMs"), 300);
    chain.set(detector, "trailingSilence", 3005);
    EXPECT_EQ(get("extendedTrailingSilence"), 3000);
    EXPECT_EQ(chain.set(detector, "mode", "something"), LUMOFW_ERROR_UNSUPPORTED);
    EXPECT_EQ(chain.set(detector, "colour", "red"), LUMOFW_ERROR_UNSUPPORTED);

    const AudioModulePtr made(
        lumofw_audio_module_create("VAD", "", json(R"({"trailingSilence": 100})").get()));
    EXPECT_EQ(lumofw_json_get_int(made->parameter("trailingSilence").get(), -1), 100);
}

TEST_F(Detector, HandsOnASoundWithItsLookBackAndALittleSilence)
{
    start("auto");
    EXPECT_EQ(hear({{loud, 40}, {quiet, 960}}), Texts{});
    EXPECT_EQ(hear({{loud, 400}, {quiet, 490}}),
              (Texts{"bos 1750", "probe start", "token mark at 750"}));
    EXPECT_EQ(hear({{quiet, 10}}), (Texts{"eos 2900", "probe stop", "pause"}));
    EXPECT_TRUE(recogniser.received
                == sounds::bytesOf(tone(quiet, 250)) + sounds::bytesOf(tone(loud, 400))
                       + sounds::bytesOf(tone(quiet, 200)));
}

TEST_F(Detector, AutoStopAsksForAStopOrGivesUpOnce)
{
    start("autoStop");
    EXPECT_EQ(hear({{quiet, 1490}}), Texts{});
    EXPECT_EQ(hear({{quiet, 6000}}), Texts{"abort timeout"});
    EXPECT_EQ(hear({{loud, 100}, {quiet, 600}}).back(), "stop");
    recogniser.postProcesses = true;
    EXPECT_EQ(hear({{loud, 100}, {quiet, 600}}).back(), "pause");
}

TEST_F(Detector, TheRecogniserMayExtendOrEndTheSpeech)
{
    start("auto", 800);
    recogniser.agreesTo = "extendSpeech";
    EXPECT_EQ(hear({{loud, 100}, {quiet, 2450}}).back(), "word mark at 550");
    EXPECT_EQ(hear({{quiet, 50}}).back(), "pause");
    recogniser.agreesTo = "vadMark";
    EXPECT_EQ(hear({{loud, 100}, {quiet, 500}}).back(), "pause");
}

TEST_F(Detector, PassThroughHandsOnEverythingAndMarksTheSounds)
{
    start("passthru");
    EXPECT_EQ(hear({{loud, 400}, {quiet, 600}}), (Texts{"bos mark at 750", "token mark at 1500"}));
    chain.stop();
    EXPECT_EQ(recogniser.received.size(), 2000u * 32);
}

TEST_F(Detector, ARecogniserThatCannotStartIsReportedAndTriedAgain)
{
    start("auto");
    recogniser.startStatus = LUMOFW_ERROR_INTERNAL;
    EXPECT_EQ(hear({{loud, 100}, {quiet, 100}}), (Texts{"bos 750", "probe start", "abort error"}));
    recogniser.startStatus = LUMOFW_OK;
    EXPECT_EQ(hear({{loud, 100}, {quiet, 600}}).back(), "pause");
}

TEST_F(Detector, MutingLateInAPauseDoesNotCostTheNextSound)
{
    start("auto");
    hear({{loud, 100}, {quiet, 300}});
    mute(true);
    EXPECT_EQ(journal.take(), (Texts{"eos 1400", "probe abort", "abort mute"}));
    EXPECT_EQ(hear({{quiet, 500}}), Texts{});
    mute(false);
    EXPECT_THAT(hear({{loud, 100}}), testing::Contains("probe start"));
}

TEST_F(Detector, ATrailingSilenceLongerThanTheRingDoesNotStallTheChain)
{
    start("auto");
    chain.set(detector, "trailingSilence", 2000);
    EXPECT_EQ(hear({{loud, 1500}, {quiet, 2100}}).back(), "pause");
}

TEST_F(Detector, AdaptsToTheRoomButNotToDigitalSilence)
{
    start("auto");
    const auto isHeard = [this](int level, int room) {
        return !hear({{level, 200}, {room, 700}}).empty();
    };
    hear({{0, 5000}});
    EXPECT_FALSE(isHeard(45, quiet));
    EXPECT_TRUE(isHeard(70, quiet));

    hear({{40, 8000}});
    EXPECT_FALSE(isHeard(70, 40));
    hear({{quiet, 1500}});
    EXPECT_TRUE(isHeard(70, quiet));
}

TEST_F(Detector, LearnsTheUsersLevelFromFeedbackUntilItIsReset)
{
    start("auto");
    for (int i = 0; i < 12; ++i) {
        hear({{loud, 200}, {quiet, 700}});
        lumofw_audio_module_send(&detector, "result_feedback",
                                 json(R"({"resultAvailable": true})").get(), nullptr);
    }
    const auto hearsWithSensitivity = [this](const char *sensitivity, int level) {
        chain.set(detector, "sensitivity", sensitivity);
        chain.start();
        journal.take();
        return !hear({{quiet, 300}, {level, 200}, {quiet, 700}}).empty();
    };
    EXPECT_FALSE(hearsWithSensitivity("low", 500));
    EXPECT_FALSE(hearsWithSensitivity("VeryHigh", 500));
    EXPECT_TRUE(hearsWithSensitivity("veryHigh", 500));
    EXPECT_FALSE(hearsWithSensitivity("veryHigh", 100));
    lumofw_audio_module_send(&detector, "reset_attribute", toJson("vadSpeechLevel").get(), nullptr);
    EXPECT_TRUE(hearsWithSensitivity("veryHigh", 100));
}

TEST(PreFilterTest, DampsMainsHumAndDoesNotWrapAtFullScale)
{
    const auto extremes = [](double frequency) {
        PreFilter filter;
        int peak = 0, largestStep = 0, last = 0;
        for (int i = 0; i < 16000; ++i) {
            const int y = filter(std::int16_t(32767 * std::sin(2 * M_PI * frequency * i / 16000)));
            peak = std::max(peak, y);
            largestStep = std::max(largestStep, std::abs(y - std::exchange(last, y)));
        }
        return std::pair(peak, largestStep);
    };
    EXPECT_LT(extremes(50).first, 2500);
    EXPECT_EQ(extremes(1500).first, 32767);
    EXPECT_LT(extremes(1500).second, 30000);
}

} // namespace
