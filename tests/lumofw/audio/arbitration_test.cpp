#include "lumofw/audio/sound_switch.h"
#include "lumofw/audio/speech/pronunciation.h"
#include "lumofw/audio/speech/result_arbiter.h"
#include "lumofw/audio/speech/sha1.h"

using namespace lumofw;

namespace {

constexpr auto local = LUMOFW_SOURCE_LOCAL;
constexpr auto server = LUMOFW_SOURCE_SERVER;

class Arbitration : public AudioTest
{
protected:
    /// Submits one entry while both sources are at work, and lists what is delivered.
    std::string submit(LumofwResultSource source, const char *text, double confidence,
                       bool hypothesis = false)
    {
        const auto entry = [=](int) {
            return jsonObject({{"resultString", text}, {"confidence", confidence}});
        };
        const JsonPtr result = jsonObject({{"resultOk", true},
                                           {"hypothesis", hypothesis},
                                           {"results", jsonArray(std::array{0}, entry)}});
        outcome = arbiter.submit(source, result.get(), local | server);
        if (!outcome.delivery)
            return "nothing";
        std::string list = outcome.delivery->status == LUMOFW_RESULT_OK ? "final:" : "so far:";
        for (const LumofwJsonValue *delivered : entriesOf(outcome.delivery->json))
            list += " " + textOf(delivered, "source") + "/" + textOf(delivered, "resultString");
        return list;
    }

    ResultArbiter arbiter;
    ResultArbiter::Outcome outcome;
};

TEST_F(Arbitration, WaitsForEverySourceAndOrdersByConfidence)
{
    EXPECT_EQ(submit(local, "a", 0.4), "nothing");
    EXPECT_EQ(submit(local, "again", 1), "nothing");
    EXPECT_EQ(submit(server, "b", 0.6), "final: server/b local/a");
    EXPECT_EQ(outcome.delivery->sources, 3u);

    arbiter.reset();
    EXPECT_EQ(submit(server, "unlikely", -0.1), "nothing");
    EXPECT_EQ(submit(local, "c", 0), "final: local/c");
}

TEST_F(Arbitration, HypothesesAreDeliveredOnceAndGiveWayToAConclusiveResult)
{
    EXPECT_EQ(submit(server, "a", 1, true), "so far: server/a");
    EXPECT_EQ(submit(server, "b", 1, true), "so far: server/b");
    EXPECT_EQ(submit(server, "a", 1, true), "nothing");
    EXPECT_EQ(submit(local, "c", 1), "final: local/c");
    EXPECT_TRUE(outcome.overtookOthers);
    EXPECT_EQ(submit(server, "late", 1), "nothing");
}

TEST(Sha1, MatchesTheVectorsOfTheStandard)
{
    const std::pair<std::string, const char *> vectors[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto &[message, hex] : vectors) {
        const Sha1Ptr context(lumofw_sha1_new(0));
        const std::size_t half = message.size() / 2;
        lumofw_sha1_update(context.get(), message.data(), half);
        lumofw_sha1_update(context.get(), message.data() + half, message.size() - half);
        EXPECT_FALSE(lumofw_sha1_hex(context.get()));
        lumofw_sha1_digest(context.get());
        lumofw_sha1_update(context.get(), "more", 4);
        EXPECT_EQ(*lumofw_sha1_digest(context.get()), std::stoi(std::string(hex, 2), nullptr, 16));
        EXPECT_STREQ(lumofw_sha1_hex(context.get()), hex);
    }
    EXPECT_FALSE(lumofw_sha1_new(1));
}

using Pronunciation = AudioTest;

TEST_F(Pronunciation, TheDictionaryGoesBeforeTheLanguagesRules)
{
    PronunciationProvider provider;
    const StringPtr out(lumofw_string_new());
    EXPECT_EQ(provider.open(nullptr), LUMOFW_ERROR_UNSUPPORTED);
    EXPECT_EQ(provider.lookUp("kakku", out.get(), 0), LUMOFW_ERROR_INVALID);

    ASSERT_EQ(provider.open(lumofw_lang_default()), LUMOFW_OK);
    provider.setDictionary(
        std::make_shared<UserDictionary>(UserDictionary{{"tv", "T E V E"}, {"tv", "T V"}}));
    provider.lookUp("kakku", out.get(), 0);
    EXPECT_EQ(view(out.get()), "K A KK U");
    provider.lookUp("tv", out.get(), 0);
    EXPECT_EQ(view(out.get()), "T E V E;T V");
}

} // namespace
