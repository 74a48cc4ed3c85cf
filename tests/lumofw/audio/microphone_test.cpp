#include "lumofw/audio/sound_switch.h"

using sounds::Kind;

namespace {

using Microphone = AudioTest;

TEST_F(Microphone, ASoundThatWasLearntIsRecognisedAndNothingElse)
{
    SoundSwitch user;
    ASSERT_EQ(lumofw_audio_speechmgr_init(user), LUMOFW_OK);
    ASSERT_NO_FATAL_FAILURE(user.train(Kind::Hum, pathOf("hum.txt"), "hum"));

    const auto make = [&user](Kind kind, unsigned seed) {
        ASSERT_TRUE(sounds::playIntoMicrophone(sounds::singleTake(kind, seed)));
        EXPECT_EQ(user.journal.takeAfter("result"), (Texts{"bos", "eos", "result ok"}));
    };
    user.acceptUpTo("hum", 90); // hums measure about 12, syllables about 200
    user.hear(sounds::Take(9).pause(1000));
    EXPECT_EQ(user.journal.take(), Texts{"start"});

    make(Kind::Hum, 20);
    make(Kind::Syllable, 21);
    make(Kind::Hum, 22);
    EXPECT_EQ(user.takeRecognised(), (Texts{"hum", "", "hum"}));
}

} // namespace
