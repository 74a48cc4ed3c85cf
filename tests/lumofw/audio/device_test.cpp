#include "lumofw/audio/chain.h"
#include "lumofw/audio/io/audio_input.h"
#include "lumofw/audio/io/audio_output.h"

using namespace lumofw;
using platform::Result;
using testing::HasSubstr;

namespace {

/// A device whose cursor moves only when the test says so.
struct Card
{
    void capture(const std::string &sound)
    {
        for (const char byte : sound)
            bytes[position++ % bytes.size()] = std::uint8_t(byte);
    }

    void play(std::size_t count)
    {
        while (running && count-- > 0)
            played += char(bytes[position++ % bytes.size()]);
    }

    SoundPort::Opener opener();

    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
    std::string played;
    int buffersMade = 0;
    bool running = false;
    bool cursorFails = false;
    bool lockFails = false;
};

struct CardAccess : platform::SoundDevice, platform::SoundBuffer
{
    explicit CardAccess(Card &card)
        : card(card)
    {}

    Result<std::unique_ptr<SoundBuffer>> createBuffer(PcmFormat, std::size_t size) override
    {
        ++card.buffersMade;
        card.bytes.assign(size, 0);
        return std::unique_ptr<SoundBuffer>(std::make_unique<CardAccess>(card));
    }

    Result<> start() override
    {
        card.running = true;
        return {};
    }

    void stop() override { card.running = false; }

    Result<std::size_t> cursor() override
    {
        if (card.cursorFails)
            return platform::Error{1, "unplugged"};
        return card.position % card.bytes.size();
    }

    Result<platform::BufferPieces> lock(std::size_t position, std::size_t length) override
    {
        if (card.lockFails)
            return platform::Error{2, "lost"};
        const std::size_t first = std::min(length, card.bytes.size() - position);
        return platform::BufferPieces{&card.bytes[position], first, card.bytes.data(),
                                      length - first};
    }

    void unlock(const platform::BufferPieces &) override {}

    Card &card;
};

SoundPort::Opener Card::opener()
{
    return [this] {
        return std::unique_ptr<platform::SoundDevice>(std::make_unique<CardAccess>(*this));
    };
}

// The tests run on the path's thread, where they tick the modules themselves.
class Device : public AudioTest
{
protected:
    const std::string sound = sounds::bytesOf(sounds::Take(1).pause(2000));
    Card card;
    Chain chain;
};

TEST_F(Device, CaptureLosesNothingWhileTheChainIsSlowAndSkipsWhatCameWhileStopped)
{
    AudioInput &input = chain.add<AudioInput>(card.opener());
    Probe &sink = chain.add<Probe>(chain.journal);
    chain.run([&] {
        std::size_t captured = 0;
        const auto capture = [&](std::size_t count) {
            card.capture(sound.substr(std::exchange(captured, captured + count), count));
            input.timerTick();
        };
        ASSERT_EQ(chain.start(), LUMOFW_OK);
        capture(1598);
        EXPECT_EQ(sink.received.size(), 0u);
        capture(2);

        sink.takesData = false;
        capture(12000);
        capture(1600);
        EXPECT_THAT(trace(), HasSubstr("Audio buffer full. 800 bytes not written."));
        sink.takesData = true;
        capture(1600);
        EXPECT_TRUE(sink.received == sound.substr(0, captured));

        chain.stop();
        EXPECT_FALSE(card.running);
        EXPECT_EQ(lumofw_audio_path_set_format(chain.path(), 0, 16000, 1), LUMOFW_OK);
        EXPECT_EQ(card.buffersMade, 1);
        capture(5000);
        sink.received.clear();
        chain.start();
        capture(1600);
        EXPECT_TRUE(sink.received == sound.substr(captured - 1600, 1600));
    });
}

TEST_F(Device, AFailingMicrophoneEndsTheRecordingWithAnError)
{
    AudioInput &input = chain.add<AudioInput>(card.opener());
    chain.run([&] {
        for (const auto &[fault, message] :
             {std::pair(&card.cursorFails, "Getting buffer position failed."),
              std::pair(&card.lockFails, "Buffer locking failed (loc 1600, 1600 bytes).")}) {
            ASSERT_EQ(chain.start(), LUMOFW_OK);
            card.capture(sound.substr(0, 1600));
            *fault = true;
            input.timerTick();
            *fault = false;
            EXPECT_EQ(chain.journal.take(), (Texts{"started", "stopped: error"}));
            EXPECT_THAT(trace(), HasSubstr(message));
        }
    });
}

TEST_F(Device, PlaybackPrefillsPlaysEveryByteOnceAndDrainsInSilence)
{
    Feeder &source = chain.add<Feeder>();
    AudioOutput &output = chain.add<AudioOutput>(card.opener());
    chain.run([&] {
        // The longer is still in the ring when the source stops, and leaves the buffer dirty.
        for (const int milliseconds : {1300, 100}) {
            const sounds::Samples samples = sounds::Take(2).pause(milliseconds);
            ASSERT_EQ(chain.start(), LUMOFW_OK);
            source.feed(samples);
            EXPECT_EQ(card.running, milliseconds >= 300);
            chain.stop();
            for (int tick = 0; tick < 100 && !output.isIdle(); ++tick) {
                card.play(1600);
                output.timerTick();
            }
            EXPECT_TRUE(std::exchange(card.played, {})
                        == sounds::bytesOf(samples) + std::string(4800, '\0'));
            EXPECT_EQ(chain.journal.take(), (Texts{"started", "stopped"}));
        }

        chain.start();
        chain.stop();
        card.cursorFails = true;
        output.timerTick();
        EXPECT_EQ(chain.journal.take(), (Texts{"started", "stopped: error"}));
    });
}

} // namespace
