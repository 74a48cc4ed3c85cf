#include "lumofw/audio/chain.h"
#include "lumofw/audio/path/frame_reader.h"

#include <cstring>

using namespace lumofw;
using testing::HasSubstr;

namespace {

class Path : public AudioTest
{
protected:
    Chain chain;
    Feeder &source = chain.add<Feeder>();
    Probe &probe = chain.add<Probe>(chain.journal);
    Journal &journal = chain.journal;
};

TEST_F(Path, RefusesMisuse)
{
    EXPECT_FALSE(lumofw_audio_module_create("Nothing", "name", nullptr));
    EXPECT_EQ(lumofw_audio_path_start(chain.path()), LUMOFW_ERROR_INVALID);
    EXPECT_THAT(trace(), HasSubstr("Attempting to start uninitialized audio path Test."));
    EXPECT_EQ(lumofw_audio_path_add_module(chain.path(), &probe), LUMOFW_ERROR_BUSY);
    EXPECT_EQ(lumofw_audio_path_remove_module(chain.path(), &probe), LUMOFW_ERROR_BUSY);
    EXPECT_EQ(lumofw_audio_path_link(&source, &probe), LUMOFW_ERROR_BUSY);
    EXPECT_EQ(lumofw_audio_path_link(&probe, &source), LUMOFW_ERROR_INVALID);
    EXPECT_EQ(lumofw_audio_module_post(&probe, "sixteen-letters!", nullptr), LUMOFW_ERROR_INVALID);

    ASSERT_EQ(chain.start(), LUMOFW_OK);
    Probe stranger(journal);
    stranger.refusedRate = 16000;
    EXPECT_EQ(lumofw_audio_path_add_module(chain.path(), &stranger), LUMOFW_ERROR_INVALID);
    lumofw_audio_path_send(chain.path(), &stranger, "hello", nullptr, nullptr);
    EXPECT_THAT(trace(), testing::ContainsRegex("Command 'hello' sent to module .* not in path"));
}

TEST_F(Path, CommandsBringBackTheirResults)
{
    JsonPtr reply;
    for (const char *command : {"init", "setFormat"})
        lumofw_audio_path_send(chain.path(), nullptr, command,
                               json(R"({"format": 0, "rate": 8000})").get(), &reply);
    EXPECT_EQ(numberOf(reply.get(), "result"), 0);
    EXPECT_EQ(probe.rate, 8000u);

    probe.agreesTo = "ask";
    EXPECT_EQ(lumofw_audio_module_send(&probe, "ask", nullptr, &reply), LUMOFW_OK);
    EXPECT_TRUE(lumofw_json_get_bool(reply.get(), false));
    EXPECT_EQ(lumofw_audio_module_send(&source, "ask", nullptr, nullptr), LUMOFW_ERROR_UNSUPPORTED);

    chain.start();
    lumofw_audio_path_post(chain.path(), nullptr, "stop", json(R"({"abort": true})").get());
    EXPECT_EQ(journal.takeAfter("stopped").back(), "stopped: abort");
}

TEST_F(Path, TellsWhyItStopped)
{
    const std::pair<unsigned, Texts> cases[] = {
        {LUMOFW_STOP_NORMAL, {"probe stop", "stopped"}},
        {LUMOFW_STOP_ABORT, {"probe abort", "stopped: abort"}},
        {LUMOFW_STOP_ERROR, {"probe abort", "stopped: error"}},
    };
    for (const auto &[flags, story] : cases) {
        ASSERT_EQ(chain.start(), LUMOFW_OK);
        EXPECT_EQ(journal.take(), (Texts{"probe start", "started"}));
        EXPECT_TRUE(lumofw_audio_path_is_busy(chain.path()));
        chain.stop(flags);
        chain.stop(flags);
        EXPECT_EQ(journal.take(), story);
        EXPECT_FALSE(lumofw_audio_path_is_busy(chain.path()));
    }
    probe.startStatus = LUMOFW_ERROR_DEVICE;
    EXPECT_EQ(chain.start(), LUMOFW_ERROR_DEVICE);
    EXPECT_EQ(journal.take(), (Texts{"probe start", "stopped: abort"}));
    EXPECT_FALSE(lumofw_audio_path_is_busy(chain.path()));
}

TEST_F(Path, PostProcessingEndsByItselfByANewStartOrByTheWatchdog)
{
    probe.postProcesses = true;
    const auto recordAndStop = [this] {
        chain.start();
        journal.take();
        chain.stop();
    };
    recordAndStop();
    EXPECT_EQ(lumofw_audio_path_state(chain.path()), LumofwPathState::PostProcessing);
    chain.run([this] { lumofw_audio_module_finished(&probe, 0); });
    EXPECT_EQ(journal.take(), (Texts{"probe stop", "post-processing", "stopped"}));

    recordAndStop();
    journal.take();
    chain.start();
    EXPECT_EQ(journal.take(), (Texts{"probe abort", "stopped: abort", "probe start", "started"}));

    probe.watchdogTimeoutMs = 1;
    recordAndStop();
    EXPECT_EQ(journal.takeAfter("stopped"),
              (Texts{"probe stop", "post-processing", "probe abort", "stopped: abort"}));
    EXPECT_THAT(trace(), HasSubstr("is stuck in post-processing, aborting."));
}

TEST_F(Path, AFormatIsTakenByAllModulesOrByNone)
{
    Probe &choosy = chain.add<Probe>(journal);
    choosy.refusedRate = 8000;
    ASSERT_EQ(lumofw_audio_path_init(chain.path()), LUMOFW_OK);
    EXPECT_EQ(lumofw_audio_path_set_format(chain.path(), 0, 8000, 1), LUMOFW_ERROR_UNSUPPORTED);
    EXPECT_EQ(lumofw_audio_path_set_format(chain.path(), 1, 22050, 1), LUMOFW_ERROR_INVALID);
    EXPECT_EQ(probe.rate, 16000u);
    chain.start();
    EXPECT_EQ(lumofw_audio_path_set_format(chain.path(), 0, 22050, 1), LUMOFW_ERROR_BUSY);
}

TEST_F(Path, TheRingCoversTheLargestNeedAndAllDelays)
{
    const auto milliseconds = [this](unsigned period) {
        return lumofw_audio_buffer_size(&source, 0, 16000, 1, period) / 32;
    };
    EXPECT_EQ(milliseconds(0), 500u);
    probe.parameters = json(R"({"delayMs": 300})");
    EXPECT_EQ(milliseconds(50), 700u);
    chain.add<Probe>(journal).parameters = json(R"({"delayMs": 20, "minBufferSizeMs": 1000})");
    EXPECT_EQ(milliseconds(50), 1320u);
}

// The frames do not divide the ring, so they come to lie across its end at every offset.
TEST_F(Path, AReaderHandsOnExactlyTheFramesThatItShould)
{
    constexpr std::size_t frameSize = 1002;
    constexpr std::size_t kept = 3;
    probe.takesData = false;
    Probe &sink = chain.add<Probe>(journal);
    ASSERT_EQ(chain.start(), LUMOFW_OK);
    const std::string stream = sounds::bytesOf(sounds::Take(1).pause(20000));

    chain.run([&] {
        LumofwFrameReader reader;
        lumofw_reader_init(&reader, &probe, frameSize, kept);
        lumofw_reader_attach(&reader, source.ring());
        std::mt19937 random(1);
        std::string expected;
        std::size_t written = 0, read = 0, released = 0;
        while (written + 20000 < stream.size()) {
            const std::size_t room = lumofw_ring_free_space(source.ring());
            const std::size_t offered = random() % 7000 * 2;
            ASSERT_EQ(lumofw_ring_write(source.ring(), &source, &stream[written], offered),
                      std::min(room, offered));
            written += source.regionLength;
            lumofw_ring_pass(source.ring(), &source, source.regionLength);

            for (const std::int16_t *frame; lumofw_reader_read(&reader, &frame); read += frameSize)
                ASSERT_EQ(std::memcmp(frame, &stream[read], frameSize), 0);
            const bool wasPassing = reader.passing;
            lumofw_reader_set_passing(&reader, random() % 2);
            lumofw_reader_release(&reader);

            const std::size_t leaving =
                std::max(read - released, kept * frameSize) - kept * frameSize;
            if (wasPassing)
                expected += stream.substr(released, leaving);
            released = wasPassing && !reader.passing ? read : released + leaving;
            ASSERT_EQ(sink.streamOffset, released);
        }
        EXPECT_TRUE(sink.received == expected);
    });
}

} // namespace
