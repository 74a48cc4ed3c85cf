#include "lumofw/audio/chain.h"
#include "lumofw/audio/io/audio_player.h"

using namespace lumofw;
using namespace std::string_literals;

namespace {

class Files : public AudioTest
{
protected:
    const sounds::Samples samples = sounds::Take(1).pause(1203);
    const std::string raw = sounds::bytesOf(samples);
    const std::string wav = sounds::wavOf(samples);
    const std::string oddChunk = "LIST\3\0\0\0abc\0"s;
    Chain chain;

    std::string wavWith(std::size_t at, const std::string &bytes, std::size_t replaced = 0) const
    {
        return std::string(wav).replace(at, replaced, bytes);
    }
};

TEST_F(Files, TheSoundAndOnlyTheSoundIsReadOutOfAFile)
{
    LumofwAudioModule &input = chain.add("FileInput");
    chain.set(chain.add("FileOutput"), "audioFile", pathOf("out"));
    const std::pair<const char *, std::string> cases[] = {
        {"raw", raw},
        {"plain", wav},
        {"longer format", wavWith(36, "\0\0"s).replace(16, 1, "\x12")},
        {"chunk before the format", wavWith(12, oddChunk)},
        {"chunk before the data", wavWith(36, oddChunk)},
        {"chunk after the data", wav + oddChunk},
        {"size beyond the end", wavWith(40, "\xff\xff\xff\xff", 4)},
    };
    for (const auto &[what, content] : cases) {
        chain.set(input, "audioFile", write("in", content));
        ASSERT_EQ(chain.start(), LUMOFW_OK) << what;
        EXPECT_EQ(chain.journal.takeAfter("stopped").back(), "stopped") << what;
        EXPECT_TRUE(read("out") == raw) << what;
    }
}

TEST_F(Files, FilesThatWillNotDoAreRefused)
{
    LumofwAudioModule &input = chain.add("FileInput");
    LumofwAudioModule &output = chain.add("FileOutput");
    const std::string good = write("good", wav);
    const std::tuple<std::string, std::string, int> cases[] = {
        {"", pathOf("out"), LUMOFW_ERROR_INVALID},
        {pathOf("missing"), pathOf("out"), LUMOFW_ERROR_IO},
        {pathOf(""), pathOf("out"), LUMOFW_ERROR_IO},
        {write("cut", wav.substr(0, 40)), pathOf("out"), LUMOFW_ERROR_IO},
        {write("endless chunk", wavWith(36, "LIST\xff\xff\xff\xff")), pathOf("out"),
         LUMOFW_ERROR_IO},
        {write("8000 Hz", wavWith(24, "\x40\x1f", 2)), pathOf("out"), LUMOFW_ERROR_INVALID},
        {good, "", LUMOFW_ERROR_INVALID},
        {good, pathOf("no/folder"), LUMOFW_ERROR_IO},
    };
    for (const auto &[from, to, status] : cases) {
        chain.set(input, "audioFile", from);
        chain.set(output, "audioFile", to);
        EXPECT_EQ(chain.start(), status) << from << " to " << to;
    }
    chain.set(output, "audioFile", "/dev/full");
    chain.journal.take();
    chain.start();
    EXPECT_EQ(chain.journal.takeAfter("stopped").back(), "stopped: error");
}

TEST_F(Files, AHeaderIsWrittenOnlyOverOneOfItsOwn)
{
    const auto writeHeader = [this](const std::string &content) {
        const FilePtr file(lumofw_fopen(write("file", content).c_str(), "r+b"));
        return lumofw_wav_write_header(file.get(), 1, 16000, 16);
    };
    EXPECT_EQ(writeHeader(""), LUMOFW_OK);
    EXPECT_EQ(read("file"), sounds::wavOf({}));
    EXPECT_EQ(writeHeader(read("file") + raw), LUMOFW_OK);
    EXPECT_TRUE(read("file") == wav);
    EXPECT_EQ(writeHeader(raw), LUMOFW_ERROR_INVALID);
    EXPECT_EQ(writeHeader(wavWith(36, oddChunk)), LUMOFW_ERROR_IO);
}

TEST_F(Files, ThePlayerPlaysItsSoundsNowLaterOrNotAtAll)
{
    LumofwAudioModule *player = &chain.add("AudioPlayer");
    chain.set(chain.add("FileOutput"), "audioFile", pathOf("out"));
    EXPECT_EQ(chain.start(), LUMOFW_ERROR_NOTHING_TO_PLAY);
    chain.journal.take();

    lumofw_audio_player_add_pcm(player, "memory", raw.data(), raw.size());
    lumofw_audio_player_add_file(player, "wav", write("a", wav + oddChunk).c_str());
    lumofw_audio_player_add_file(player, "raw", write("b", raw).c_str());
    for (const auto &[name, delay] : {std::pair("memory", 0u), {"wav", 1}, {"raw", 0}}) {
        ASSERT_EQ(lumofw_audio_player_play(player, name, delay), LUMOFW_OK);
        EXPECT_EQ(chain.journal.takeAfter("stopped"), (Texts{"started", "stopped"}));
        EXPECT_TRUE(read("out") == raw) << name;
    }

    lumofw_audio_player_play(player, "wav", 600'000);
    lumofw_audio_player_play(player, "raw", 600'000);
    EXPECT_TRUE(lumofw_audio_path_is_busy(chain.path()));
    EXPECT_TRUE(lumofw_audio_player_cancel_delayed(player));
    EXPECT_FALSE(lumofw_audio_player_cancel_delayed(player));

    lumofw_audio_player_remove(player, "memory");
    lumofw_audio_player_add_file(player, "wav", pathOf("missing").c_str());
    for (const char *name : {"memory", "wav"})
        EXPECT_EQ(lumofw_audio_player_play(player, name, 0), LUMOFW_ERROR_UNKNOWN_SOUND);
    EXPECT_FALSE(lumofw_audio_path_is_busy(chain.path()));
    EXPECT_EQ(chain.journal.take(), Texts{});
}

} // namespace
