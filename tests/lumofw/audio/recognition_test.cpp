#include "lumofw/audio/sound_switch.h"

using sounds::Kind;

namespace {

using Recognition = AudioTest;

const std::pair<Kind, std::string> repertoire[] = {
    {Kind::Hum, "hum"}, {Kind::Hiss, "hiss"}, {Kind::Click, "click"}, {Kind::Syllable, "syllable"}};

constexpr std::size_t soundCount = std::size(repertoire);

sounds::Samples allSounds(unsigned seed)
{
    sounds::Take take(seed);
    take.pause(1000);
    for (const auto &sound : repertoire)
        take.add(sound.first).pause(700);
    return take;
}

/// Gives each model a limit somewhat above what its own sound measures.
void calibrate(SoundSwitch &user)
{
    std::array<double, soundCount> largest{};
    for (unsigned seed = 10; seed < 14; ++seed) {
        user.record(allSounds(seed));
        const auto results = user.takeResults();
        ASSERT_EQ(results.size(), soundCount);
        for (std::size_t i = 0; i < soundCount; ++i)
            largest[i] = std::max(largest[i], numberOf(entriesOf(results[i]).at(i), "variance"));
    }
    for (std::size_t i = 0; i < soundCount; ++i)
        user.acceptUpTo(repertoire[i].second, 1.6 * largest[i]);
}

TEST_F(Recognition, TellsFourLearntSoundsApartInOtherRoomsAndUnderADecimalComma)
{
    const FinnishLocale locale;
    SoundSwitch user(pathOf("take.wav"));
    ASSERT_EQ(lumofw_audio_speechmgr_init(user), LUMOFW_OK);
    for (const auto &[kind, name] : repertoire)
        ASSERT_NO_FATAL_FAILURE(user.train(kind, pathOf(name), name));
    calibrate(user);

    for (unsigned seed = 20; seed < 28; ++seed) {
        user.record(allSounds(seed));
        EXPECT_EQ(user.takeRecognised(), (Texts{"hum", "hiss", "click", "syllable"})) << seed;
    }
    EXPECT_EQ(user.record(sounds::Take(30).pause(4000)), (Texts{"start", "stop"}));
}

} // namespace
