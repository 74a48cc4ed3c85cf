#include "lumofw/audio/noise/front_end.h"
#include "lumofw/audio/noise/model_set.h"
#include "lumofw/audio/sound_switch.h"

using namespace lumofw;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Models : public AudioTest
{
protected:
    int add(const std::string &name, const std::string &text)
    {
        auto model = std::make_shared<NoiseModel>();
        EXPECT_EQ(readNoiseModel(text, *model), LUMOFW_OK);
        model->name = name;
        return models.add(model);
    }

    /// The results for frames that have one value in all dimensions.
    JsonPtr test(std::initializer_list<float> values, int period = 0)
    {
        models.beginSound(period);
        for (const float value : values) {
            Features frame;
            frame.fill(value);
            models.match(frame);
        }
        return jsonObject({{"results", models.testResults()}});
    }

    void set(const char *name, const char *value)
    {
        models.setAttribute(name, toJson(value).get());
    }

    const FinnishLocale locale;
    ModelSet models;
};

std::string withCentres(const std::string &centres)
{
    return R"({"formatVersion": 1, "frameDimension": 2, "centers": )" + centres + "}";
}

TEST_F(Models, BothFormsAreReadAndSurviveSaving)
{
    for (const std::string &text :
         {withCentres(R"([{"prob": 1, "loc": [-3, 0.1]}, {"prob": 0.25, "loc": [4e2, 7]}])"),
          std::string("1 -3 .1\n0.25\t400  7. \r\n"), std::string("1 -3 0.1\n0.25 400 7")}) {
        NoiseModel model;
        ASSERT_EQ(readNoiseModel(text, model), LUMOFW_OK) << text;
        ASSERT_EQ(readNoiseModel(writeNoiseModel(model), model), LUMOFW_OK) << text;
        EXPECT_EQ(model.dimension, 2u);
        EXPECT_THAT(model.probabilities, ElementsAre(1, 0.25));
        EXPECT_THAT(model.values, ElementsAre(-3, 0.1f, 400, 7));
    }
}

TEST_F(Models, FaultyFilesAreRefusedWithTheReason)
{
    const std::pair<std::string, const char *> cases[] = {
        {"{oops", "not valid JSON"},
        {R"({"formatVersion": 1})", "invalid dimension 0"},
        {withCentres("[]"), "no centers found"},
        {withCentres(R"([{"loc": [1, 2]}, {"prob": 1}])"), "location of center 1 missing"},
        {withCentres(R"([{"loc": [1]}])"), "center 0 has invalid location table"},
        {withCentres(R"([{"loc": [1, "2"]}])"), "center 0 has invalid location table"},
        {withCentres(R"([{"loc": [1, 1e300]}])"), "center 0 has invalid location table"},
        {"", "Invalid model, no data."},
        {"1\n", "Invalid dimension, no data."},
        {"1 2 3\n1 2\n", "Invalid dimension 1 on line 2, expected 2."},
        {"1 2 3\n1 2", "Invalid center table size (2 * 2 != 3)"},
        {"1 2\n 1 2\n", "Invalid model"},
        {"1 2\n\n", "Invalid model"},
        {"1 2,5\n", "Invalid model"},
        {"1 -\n", "Invalid model"},
        {"1 " + std::string(63, '0') + "\n", "Invalid model"},
    };
    NoiseModel model;
    for (const auto &[text, reason] : cases) {
        EXPECT_EQ(readNoiseModel(text, model), LUMOFW_ERROR_INVALID) << text;
        EXPECT_THAT(trace(), HasSubstr(reason)) << text;
        EXPECT_EQ(model.centreCount() + model.values.size(), 0u);
    }
    EXPECT_EQ(readNoiseModel(R"({"formatVersion": 2})", model), LUMOFW_ERROR_UNSUPPORTED);
}

TEST_F(Models, ASoundPassesWithinTheBoundsUnlessOneCentreDominates)
{
    add("a", modelAt({0, 10, 20}));
    const auto verdict = [this](std::initializer_list<float> frames) {
        const JsonPtr results = test(frames);
        const LumofwJsonValue *entry = entriesOf(results).at(0);
        return std::tuple(numberOf(entry, "variance"), numberOf(entry, "topPeak"),
                          textOf(entry, "Has peaks") + " " + textOf(entry, "Passes var") + " "
                              + textOf(entry, "is localised") + " "
                              + textOf(entry, "Passes tests"));
    };
    using Verdict = std::tuple<double, double, std::string>;
    EXPECT_EQ(verdict({1.5, 1.5, 11.5, 11.5, 21.5}), Verdict(27, 0.4, "TRUE TRUE FALSE true"));
    EXPECT_EQ(verdict({1.5, 11.5}), Verdict(27, 0.5, "TRUE TRUE TRUE false"));
    EXPECT_EQ(verdict({1, 1, 11, 11, 21}), Verdict(12, 0.4, "TRUE FALSE FALSE false"));
    EXPECT_EQ(verdict({2, 2, 12, 12, 22}), Verdict(48, 0.4, "TRUE FALSE FALSE false"));

    set("a/lwrbnd", "0");
    set("uprbnd", "12");
    set("a/loccut", "0.55");
    EXPECT_EQ(verdict({1, 11}), Verdict(12, 0.5, "TRUE TRUE FALSE true"));
    EXPECT_EQ(verdict({}), Verdict(0, 0, "FALSE FALSE FALSE false"));
    EXPECT_EQ(numberOf(entriesOf(test({0, 0, 10, 20}, 3)).at(0), "topPeak"), 0);
}

TEST_F(Models, TheSetKeepsLimitsByNameAndRefusesAnyWrongDimension)
{
    add("a/b.txt", modelAt({0}));
    add("off", modelAt({0}));
    add("absurd", modelAt({7}).replace(4, 1, std::string(30, '9')));
    EXPECT_EQ(add("flat", "1 2 3\n"), LUMOFW_ERROR_INVALID);
    EXPECT_THAT(trace(), HasSubstr("Invalid model dimension: 2, expected 12"));

    set("a/b.txt/uprbnd", "77.5");
    set("nobody/uprbnd", "1");
    models.setAttribute("off/active", toJson(false).get());
    add("a/b.txt", modelAt({1, 2}));

    const JsonPtr results = json(jsonText(test({1}).get()));
    ASSERT_EQ(entriesOf(results).size(), 2u);
    EXPECT_EQ(numberOf(entriesOf(results)[0], "Upper limit"), 40);
    EXPECT_EQ(textOf(entriesOf(results)[1], "Model name"), "a/b.txt");
    EXPECT_EQ(numberOf(entriesOf(results)[1], "Upper limit"), 77.5);
}

TEST_F(Models, FeaturesComeAHundredASecondWhateverTheBatchesAndTheLocale)
{
    const sounds::Samples take =
        sounds::Take(1).pause(3000).add(sounds::Kind::Hum, 500).pause(1500);
    const auto featuresIn = [&take](std::size_t batch) {
        std::vector<Features> frames;
        FrontEnd frontEnd;
        EXPECT_EQ(frontEnd.init(), LUMOFW_OK);
        frontEnd.startUtterance();
        for (std::size_t i = 0; i < take.size(); i += batch) {
            const sounds::Samples piece(&take[i], &take[i] + std::min(batch, take.size() - i));
            frontEnd.process(piece.data(), piece.size(), [&frames](const Features &frame) {
                frames.push_back(frame);
                return LUMOFW_OK;
            });
        }
        return frames;
    };
    const std::vector<Features> whole = featuresIn(take.size());
    EXPECT_EQ(whole.size(), 498u);
    std::setlocale(LC_ALL, "C");
    for (const std::size_t batch : {7, 160, 800, 2731, 6400})
        EXPECT_TRUE(featuresIn(batch) == whole) << batch;
}

} // namespace
