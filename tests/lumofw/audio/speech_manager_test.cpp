#include "lumofw/audio/sound_switch.h"

#include <future>
#include <thread>

using namespace lumofw;
using sounds::Kind;
using sounds::Take;
using testing::HasSubstr;

namespace {

class SpeechManager : public AudioTest
{
protected:
    void init(LumofwEndpointing mode)
    {
        lumofw_audio_speechmgr_set_endpointing(user, mode);
        ASSERT_EQ(user.useModel(write("any.txt", modelAt({0, 1})), "any"), LUMOFW_OK);
        ASSERT_EQ(lumofw_audio_speechmgr_init(user), LUMOFW_OK);
    }

    /// Does something from the callback, the first time that it is told `event`.
    void when(LumofwSpeechEvent event, std::function<void()> action)
    {
        user.react = [event, action](LumofwSpeechEvent type, const void *) mutable {
            if (type == event && action)
                std::exchange(action, nullptr)();
        };
    }

    const sounds::Samples twoSounds =
        Take(1).pause(500).add(Kind::Hum).pause(900).add(Kind::Hiss).pause(700);
    const sounds::Samples longSound = Take(1).pause(500).add(Kind::Hum, 2500).pause(700);
    SoundSwitch user{pathOf("take.wav")};
};

TEST_F(SpeechManager, RefusesWhatItCannotDo)
{
    for (const char *recogniser : {"ASRLocal", "VAD"}) {
        const JsonPtr configuration =
            jsonObject({{"audioInputClass", "FileInput"}, {"localAsrClass", recogniser}});
        EXPECT_FALSE(lumofw_audio_speechmgr_create(configuration.get()));
    }
    EXPECT_EQ(lumofw_audio_speechmgr_start_recording(nullptr), LUMOFW_ERROR_INVALID);
    EXPECT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_ERROR_INVALID);
    EXPECT_EQ(user.set("connectedAsrClass", "Cloud"), LUMOFW_ERROR_CLOSED);
    EXPECT_EQ(user.set("nonsense", 1), LUMOFW_ERROR_UNSUPPORTED);
    lumofw_audio_speechmgr_mute_external(user);
    EXPECT_FALSE(lumofw_audio_speechmgr_is_muted_external(user));

    init(LUMOFW_ENDPOINTING_MANUAL);
    EXPECT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_ERROR_IO);
    user.journal.take();
    when(LUMOFW_SPEECH_START_RECORDING, [this] {
        EXPECT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_ERROR_BUSY);
        EXPECT_EQ(user.set("noiseRecTrainingMode", true), LUMOFW_ERROR_BUSY);
    });
    EXPECT_EQ(user.record(twoSounds), (Texts{"start", "result ok", "stop"}));
}

TEST_F(SpeechManager, EachEndpointingModeTellsItsOwnStory)
{
    const sounds::Samples silence = Take(2).pause(3000);
    const std::tuple<LumofwEndpointing, sounds::Samples, Texts> cases[] = {
        {LUMOFW_ENDPOINTING_MANUAL, twoSounds, {"start", "result ok", "stop"}},
        {LUMOFW_ENDPOINTING_AUTO_END, twoSounds, {"start", "bos", "eos", "result ok", "stop"}},
        {LUMOFW_ENDPOINTING_AUTO_END, silence, {"start", "stop", "result timeout"}},
        {LUMOFW_ENDPOINTING_AUTO_CONTINUOUS,
         twoSounds,
         {"start", "bos", "eos", "result ok", "bos", "eos", "result ok", "stop"}},
        {LUMOFW_ENDPOINTING_AUTO_CONTINUOUS, silence, {"start", "stop"}},
        {LUMOFW_ENDPOINTING_WAKEUP_WORD,
         twoSounds,
         {"start", "bos", "eos", "result ok", "bos", "eos", "stop"}},
    };
    init(LUMOFW_ENDPOINTING_MANUAL);
    for (const auto &[mode, take, story] : cases) {
        lumofw_audio_speechmgr_set_endpointing(user, mode);
        EXPECT_EQ(user.record(take), story) << "mode " << mode;
    }
}

TEST_F(SpeechManager, ASoundMeasuresTheSameWhateverCameBefore)
{
    init(LUMOFW_ENDPOINTING_AUTO_END);
    const auto varianceOf = [this](Kind kind) {
        user.record(sounds::singleTake(kind, 1));
        return numberOf(entriesOf(user.takeResults().at(0)).at(0), "variance");
    };
    const double first = varianceOf(Kind::Hum);
    varianceOf(Kind::Syllable);
    EXPECT_NEAR(varianceOf(Kind::Hum), first, first / 20);
}

TEST_F(SpeechManager, ASoundCanBeCutShortInEveryWay)
{
    const std::pair<std::function<void()>, Texts> cases[] = {
        {[this] { lumofw_audio_speechmgr_stop_recording(user); },
         {"start", "bos", "eos", "result ok", "stop"}},
        {[this] { lumofw_audio_speechmgr_abort(user); }, {"start", "bos", "eos", "stop"}},
        {[this] { lumofw_audio_speechmgr_set_endpointing(user, LUMOFW_ENDPOINTING_MANUAL); },
         {"start", "bos", "eos", "stop"}},
        {[this] { lumofw_audio_speechmgr_mute_external(user); },
         {"start", "bos", "eos", "stop", "result error"}},
    };
    init(LUMOFW_ENDPOINTING_AUTO_END);
    for (const auto &[interruption, story] : cases) {
        lumofw_audio_speechmgr_set_endpointing(user, LUMOFW_ENDPOINTING_AUTO_END);
        when(LUMOFW_SPEECH_BOS, interruption);
        EXPECT_EQ(user.record(longSound), story);
    }
}

TEST_F(SpeechManager, MutingIsAFlagThatOutlastsARecording)
{
    init(LUMOFW_ENDPOINTING_AUTO_CONTINUOUS);
    lumofw_audio_speechmgr_mute_external(user);
    lumofw_audio_speechmgr_mute_external(user);
    EXPECT_EQ(user.record(twoSounds), (Texts{"start", "stop"}));
    EXPECT_TRUE(lumofw_audio_speechmgr_is_muted_external(user));
    lumofw_audio_speechmgr_unmute_external(user);
    user.record(twoSounds);
    EXPECT_EQ(user.takeResults().size(), 2u);
}

TEST_F(SpeechManager, TheRecogniserCanBeTakenOutAndPutBack)
{
    init(LUMOFW_ENDPOINTING_AUTO_CONTINUOUS);
    when(LUMOFW_SPEECH_BOS, [this] { user.set("localAsrEnabled", false); });
    EXPECT_EQ(user.record(longSound), (Texts{"start", "bos", "eos", "stop"}));
    when(LUMOFW_SPEECH_START_RECORDING, [this] { user.set("localAsrEnabled", true); });
    EXPECT_EQ(user.record(longSound), (Texts{"start", "bos", "eos", "result ok", "stop"}));
}

TEST_F(SpeechManager, ATrainingFailsWithItsReasonAndEndsByItselfWhenItIsFull)
{
    init(LUMOFW_ENDPOINTING_MANUAL);
    user.set("noiseRecTrainingMode", true);
    EXPECT_EQ(user.record(Take(1).pause(1500)), (Texts{"start", "result none", "stop"}));
    EXPECT_EQ(textOf(entriesOf(user.takeResults().at(0), "error").at(0), "errorReason"),
              "notEnoughNoise");
    EXPECT_FALSE(lumofw_audio_speechmgr_new_acmodel(user));

    Take endless(2);
    for (int i = 0; i < 25; ++i)
        endless.pause(900).add(Kind::Hiss);
    std::uint64_t stoppedAt = 0;
    user.react = [&stoppedAt](LumofwSpeechEvent type, const void *payload) {
        if (type == LUMOFW_SPEECH_STOP_RECORDING)
            stoppedAt = static_cast<const LumofwSpeechEdge *>(payload)->audioStreamOffset;
    };
    user.set("trainingSessions", 1);
    EXPECT_EQ(user.record(endless), (Texts{"start", "result ok", "stop"}));
    EXPECT_NEAR(double(stoppedAt) / 32000, 20.5, 0.6);
    EXPECT_TRUE(AcmodelPtr(lumofw_audio_speechmgr_new_acmodel(user)));
    EXPECT_FALSE(lumofw_audio_speechmgr_new_acmodel(user));
}

TEST_F(SpeechManager, AModelFileIsReplacedWholeOrNotAtAll)
{
    const std::string original = modelAt({1});
    const std::string path = write("mödel.txt", original);
    const AcmodelPtr model(lumofw_audio_speechmgr_load_acmodel(user, path.c_str(), nullptr));
    const auto save = [&](const std::string &to) {
        return lumofw_audio_speechmgr_save_acmodel(user, model.get(), to.c_str());
    };
    EXPECT_EQ(save(pathOf("no/such/folder.txt")), LUMOFW_ERROR_IO);

    std::filesystem::create_symlink("/dev/full", path + ".new");
    EXPECT_EQ(save(path), LUMOFW_ERROR_IO);
    EXPECT_THAT(trace(), HasSubstr("Failed to write acmodel"));
    EXPECT_EQ(read("mödel.txt"), original);

    EXPECT_EQ(save(path), LUMOFW_OK);
    EXPECT_EQ(numberOf(json(read("mödel.txt")).get(), "frameDimension"), 12);
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));

    for (const std::string &bad :
         {pathOf("missing"), pathOf(""), write("empty", ""), write("flat", "1 2 3\n")})
        EXPECT_EQ(user.useModel(bad, "bad"), LUMOFW_ERROR_INVALID) << bad;
}

TEST_F(SpeechManager, DebugRecordingsAndThreadsAreReported)
{
    Journal threads;
    const auto hook = [](void *journal, int ending, int) {
        static_cast<Journal *>(journal)->add(ending ? "end" : "begin");
    };
    {
        SoundSwitch watched(pathOf("take.wav"));
        lumofw_audio_speechmgr_set_thread_hook(watched, hook, &threads);
        lumofw_audio_speechmgr_set_vad_param(watched, "debugAudioFile",
                                             toJson(pathOf("in.wav")).get());
        watched.set("debugAudioFile", pathOf("sound.wav"));
        ASSERT_EQ(lumofw_audio_speechmgr_init(watched), LUMOFW_OK);
        EXPECT_THAT(watched.record(twoSounds), testing::Contains("audio debug"));
    }
    EXPECT_EQ(threads.take(), (Texts{"begin", "end"}));
    EXPECT_TRUE(read("in.wav") == sounds::wavOf(twoSounds));
    EXPECT_GT(read("in-PreFilter.wav").size(), 2 * twoSounds.size() - 320);
    EXPECT_NE(read("in.wav").find(read("sound.wav").substr(44)), std::string::npos);
}

// Most telling under the sanitizers.
TEST_F(SpeechManager, SurvivesAnyCallFromAnyThreadAndFromItsCallback)
{
    sounds::writeWav(pathOf("take.wav"), twoSounds);
    init(LUMOFW_ENDPOINTING_AUTO_CONTINUOUS);
    const auto meddle = [this](std::mt19937 &random) {
        const bool flag = random() % 3 == 0;
        const std::function<void()> calls[] = {
            [&] { lumofw_audio_speechmgr_start_recording(user); },
            [&] { lumofw_audio_speechmgr_stop_recording(user); },
            [&] { lumofw_audio_speechmgr_abort(user); },
            [&] {
                (flag ? lumofw_audio_speechmgr_mute_external
                      : lumofw_audio_speechmgr_unmute_external)(user);
            },
            [&] { lumofw_audio_speechmgr_set_endpointing(user, LumofwEndpointing(random() % 4)); },
            [&] {
                lumofw_audio_speechmgr_set_vad_param(user, "preFilterEnabled", toJson(flag).get());
            },
            [&] { lumofw_audio_speechmgr_free_acmodel(lumofw_audio_speechmgr_new_acmodel(user)); },
            [&] { user.useModel(pathOf("any.txt"), flag ? "any" : "other"); },
            [&] { user.set("other/active", flag); },
            [&] { user.set("noiseRecTrainingMode", flag); },
            [&] { user.set("localAsrEnabled", !flag); },
        };
        calls[random() % std::size(calls)]();
    };
    user.react = [meddle, random = std::mt19937(1)](LumofwSpeechEvent, const void *) mutable {
        meddle(random);
    };
    const auto meddler = [&](unsigned seed) {
        std::mt19937 random(seed);
        for (int i = 0; i < 300; ++i) {
            meddle(random);
            lumofw_audio_speechmgr_start_recording(user);
            std::this_thread::sleep_for(
                std::chrono::milliseconds(random() % 30)); // lets sound flow
        }
    };
    auto other = std::async(std::launch::async, meddler, 2);
    meddler(3);
    other.get();

    lumofw_audio_speechmgr_set_callback(user, nullptr, nullptr);
    lumofw_audio_speechmgr_abort(user);
    std::string edges;
    for (const std::string &entry : user.journal.take())
        edges += entry == "start" ? "(" : entry == "stop" ? ")" : "";
    EXPECT_THAT(edges, testing::MatchesRegex(R"((\(\))+\(?)"));
}

} // namespace
