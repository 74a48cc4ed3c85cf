#include "lumofw/audio/sound_switch.h"

#include <csignal>

using sounds::Kind;
using testing::HasSubstr;

namespace {

/// Each test has a sound server of its own, which it may break.
class SoundServer : public AudioTest
{
protected:
    SoundServer() { setenv("PULSE_SERVER", ("unix:" + pathOf("socket")).c_str(), 1); }
    ~SoundServer() override { killServer(); }

    void startServer(const Texts &sinks = {"speaker", "microphone"})
    {
        std::string script;
        for (const std::string &sink : sinks)
            script += "load-module module-null-sink norewinds=1 sink_name=" + sink + "\n";
        if (!sinks.empty())
            script += "set-default-sink speaker\nset-default-source microphone.monitor\n";
        script +=
            "load-module module-native-protocol-unix auth-anonymous=1 socket=" + pathOf("socket");
        const std::string command = "echo $$; exec pulseaudio -n --exit-idle-time=-1 --realtime=no "
                                    "--use-pid-file=no --disable-shm 2>/dev/null -F "
                                    + write("server.pa", script + "\n");
        m_server = popen(command.c_str(), "r");
        ASSERT_EQ(std::fscanf(m_server, "%d", &m_pid), 1);
        ASSERT_EQ(
            std::system("timeout 60 sh -c 'until pactl info; do sleep 0.05; done' >/dev/null 2>&1"),
            0);
    }

    void signalServer(int signal) const { kill(m_pid, signal); }

    void killServer()
    {
        if (!m_server)
            return;
        signalServer(SIGKILL);
        pclose(std::exchange(m_server, nullptr));
    }

private:
    std::FILE *m_server = nullptr;
    pid_t m_pid = 0;
};

/// Listens at the loudspeaker, from the moment that it has been made.
class Ear
{
public:
    Ear() { next(); }
    ~Ear() { pclose(m_recorder); }

    /// Whether a cue of one steady level comes, at its full length and only once.
    testing::AssertionResult hears(const sounds::Samples &cue)
    {
        const std::size_t tolerance = cue.size() / 20;
        std::size_t heard = 0;
        for (int quiet = 0; heard < cue.size() - tolerance || quiet < sounds::rate / 2;) {
            const bool sounding = std::abs(next() - cue.front()) < 500;
            heard += sounding;
            quiet = sounding ? 0 : quiet + 1;
            if (std::feof(m_recorder) || heard > cue.size() + tolerance)
                return testing::AssertionFailure() << "heard " << heard << " samples";
        }
        return testing::AssertionSuccess();
    }

private:
    int next()
    {
        std::int16_t sample = 0;
        return std::fread(&sample, sizeof sample, 1, m_recorder) == 1 ? sample : 0;
    }

    std::FILE *m_recorder = popen("exec timeout 60 parec --device=speaker.monitor --format=s16le "
                                  "--rate=16000 --channels=1 --latency-msec=50 2>/dev/null",
                                  "r");
};

const sounds::Samples shortCue(1600, 8000);

TEST_F(SoundServer, AMicrophoneThatComesAfterTheManagerIsTakenWhenItIsSetUpAgain)
{
    SoundSwitch user;
    ASSERT_TRUE(user.get());
    EXPECT_NE(lumofw_audio_speechmgr_init(user), LUMOFW_OK);
    EXPECT_THAT(trace(), HasSubstr("Opening the sound device failed"));
    startServer({});
    EXPECT_NE(lumofw_audio_speechmgr_init(user), LUMOFW_OK); // a server without a microphone

    killServer();
    startServer();
    ASSERT_EQ(lumofw_audio_speechmgr_init(user), LUMOFW_OK);
    user.hear(sounds::singleTake(Kind::Hum, 1));
    EXPECT_EQ(user.journal.takeAfter("result"), (Texts{"start", "bos", "eos", "result none"}));
}

TEST_F(SoundServer, ItsDeathEndsTheRecordingWithAnErrorAndItsReturnIsNoticed)
{
    startServer();
    SoundSwitch user;
    ASSERT_EQ(lumofw_audio_speechmgr_init(user), LUMOFW_OK);
    ASSERT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_OK);
    killServer();
    EXPECT_EQ(user.journal.takeAfter("result"), (Texts{"start", "stop", "result error"}));
    EXPECT_THAT(trace(), HasSubstr("Getting buffer position failed."));
    EXPECT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_ERROR_INVALID);

    startServer();
    user.journal.take();
    user.hear(sounds::singleTake(Kind::Hum, 1));
    EXPECT_EQ(user.journal.takeAfter("result"), (Texts{"start", "bos", "eos", "result none"}));
}

TEST_F(SoundServer, OneThatDoesNotAnswerHangsNobody)
{
    startServer();
    SoundSwitch user;
    ASSERT_EQ(lumofw_audio_speechmgr_init(user), LUMOFW_OK);
    ASSERT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_OK);
    signalServer(SIGSTOP);
    lumofw_audio_speechmgr_stop_recording(user);
    EXPECT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_ERROR_INVALID);
    signalServer(SIGCONT);
    EXPECT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_OK);
}

TEST_F(SoundServer, CuesAreHeardToTheirEnd)
{
    startServer();
    const sounds::Samples longerThanAllBuffers(28000, 4000);
    sounds::writeWav(pathOf("cue.wav"), shortCue);
    SoundSwitch user;
    lumofw_audio_speechmgr_set_cue_samples(user, LUMOFW_CUE_START_REC, longerThanAllBuffers.data(),
                                           longerThanAllBuffers.size());
    lumofw_audio_speechmgr_set_cue_file(user, LUMOFW_CUE_STOP_REC, pathOf("cue.wav").c_str());
    lumofw_audio_speechmgr_set_endpointing(user, LUMOFW_ENDPOINTING_MANUAL);
    ASSERT_EQ(lumofw_audio_speechmgr_init(user), LUMOFW_OK);

    Ear ear;
    ASSERT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_OK);
    EXPECT_TRUE(ear.hears(longerThanAllBuffers));
    lumofw_audio_speechmgr_abort(user);
    EXPECT_TRUE(ear.hears(shortCue));
}

TEST_F(SoundServer, TheMicrophoneIsHeardAgainAfterACueAndAMissingCueIsReported)
{
    startServer();
    SoundSwitch user;
    lumofw_audio_speechmgr_set_cue_file(user, LUMOFW_CUE_START_REC, pathOf("cue.wav").c_str());
    lumofw_audio_speechmgr_set_endpointing(user, LUMOFW_ENDPOINTING_WAKEUP_WORD);
    ASSERT_EQ(lumofw_audio_speechmgr_init(user), LUMOFW_OK);
    EXPECT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_ERROR_UNKNOWN_SOUND);
    EXPECT_EQ(user.journal.take(), (Texts{"start", "stop"}));

    sounds::writeWav(pathOf("cue.wav"), shortCue);
    Ear ear;
    ASSERT_EQ(lumofw_audio_speechmgr_start_recording(user), LUMOFW_OK);
    EXPECT_TRUE(ear.hears(shortCue));
    ASSERT_TRUE(sounds::playIntoMicrophone(sounds::trainingTake(Kind::Hum, 1)));
    user.journal.takeAfter("bos");
}

} // namespace
