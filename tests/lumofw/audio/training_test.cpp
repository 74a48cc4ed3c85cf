#include "lumofw/audio/noise/clustering.h"
#include "lumofw/audio/noise/model_generation.h"
#include "lumofw/audio/noise/training.h"
#include "lumofw/audio/sound_switch.h"

#include <cmath>

using namespace lumofw;

namespace {

/// Ward's method by its definition: merge the two clusters whose union adds the least variance.
std::vector<Cluster> referenceClusters(const std::vector<Features> &frames, std::size_t count)
{
    const auto cost = [&frames](const Cluster &a, const Cluster &b) {
        double sum = 0;
        for (std::size_t d = 0; d < featureDimension; ++d) {
            double gap = 0;
            for (const std::size_t i : a)
                gap += frames[i][d] / double(a.size());
            for (const std::size_t i : b)
                gap -= frames[i][d] / double(b.size());
            sum += gap * gap;
        }
        return sum * double(a.size() * b.size()) / double(a.size() + b.size());
    };
    std::vector<Cluster> clusters;
    for (std::size_t i = 0; i < frames.size(); ++i)
        clusters.push_back({i});
    while (clusters.size() > count) {
        std::tuple<double, std::size_t, std::size_t> best{INFINITY, 0, 0};
        for (std::size_t later = 1; later < clusters.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier)
                best = std::min(best, {cost(clusters[earlier], clusters[later]), later, earlier});
        }
        const auto [ignored, later, earlier] = best;
        Cluster merged = clusters[earlier];
        merged.insert(merged.end(), clusters[later].begin(), clusters[later].end());
        clusters.erase(clusters.begin() + long(later));
        clusters.erase(clusters.begin() + long(earlier));
        clusters.push_back(merged);
    }
    return clusters;
}

class TrainingTest : public AudioTest
{
protected:
    /// One recording; returns its result, and the session's number unless it is the last.
    std::string session(int noise, int silence)
    {
        training.beginSession();
        for (int i = 0; i < silence + noise; ++i) {
            training.setCollectingNoise(i >= silence);
            training.record({});
        }
        training.endSession();
        const JsonPtr result = training.conclude();
        if (const LumofwJsonValue *error = lumofw_json_object_get(result.get(), "error"))
            return textOf(error, "errorReason");
        const LumofwJsonValue *entry = entriesOf(result).at(0);
        const int number = int(numberOf(entry, "currentSession"));
        return textOf(entry, "trainingResult") + (number > 0 ? std::to_string(number) : "");
    }

    Training training;
};

TEST_F(TrainingTest, ClusteringAgreesWithTheDefinition)
{
    std::mt19937 random(1);
    for (const auto &[size, count] : {std::pair(0u, 64u), {10, 64}, {65, 64}, {160, 64}, {90, 1}}) {
        std::vector<Features> frames(size);
        for (Features &frame : frames) {
            const auto group = float(random() % 5);
            for (float &value : frame)
                value = group + float(random() % 10000) / 3000;
        }
        EXPECT_EQ(wardClusters(frames, count), referenceClusters(frames, count)) << size;
    }
}

TEST_F(TrainingTest, AModelHasTheLargestClustersInOrderOfTheirDistanceFromSilence)
{
    // 64 well separated points; `large` of them are there 40 times and more, the others once.
    const auto generate = [](int large) {
        std::vector<Features> noise;
        for (int point = 0; point < 64; ++point)
            noise.insert(noise.end(), std::size_t(point < large ? 40 + point : 1),
                         Features{float(point)});
        NoiseModel model;
        EXPECT_EQ(lumofw_audio_noiserec_train_generate_model(noise, {{90}, {110}}, model),
                  LUMOFW_OK);
        return model;
    };
    const NoiseModel three = generate(3);
    EXPECT_THAT(three.probabilities, testing::ElementsAre(42.f / 123, 41.f / 123, 40.f / 123));
    EXPECT_EQ(*three.centre(0), 2);

    const NoiseModel twenty = generate(20);
    ASSERT_EQ(twenty.centreCount(), 16u);
    EXPECT_EQ(*twenty.centre(0), 19);
    EXPECT_EQ(*twenty.centre(15), 4);
}

TEST_F(TrainingTest, ASessionNeedsEnoughOfBoth)
{
    const std::tuple<int, int, const char *> cases[] = {
        {0, 0, "notEnoughNoise"},
        {99, 500, "notEnoughNoise"},
        {150, 79, "notEnoughSilence"},
        {150, 1500, "notEnoughNoise"},
        {1000, 100, "notEnoughSilence"},
        {100, 80, "OK"},
        {5000, 200, "OK"}, // the frames beyond 2000 do not count
    };
    for (const auto &[noise, silence, result] : cases)
        EXPECT_EQ(session(noise, silence), result) << noise << " and " << silence;
}

TEST_F(TrainingTest, FramesAddUpOverASequenceAndNoFurther)
{
    training.setSessionCount(3);
    EXPECT_EQ(session(100, 100), "OK1");
    EXPECT_EQ(session(0, 0), "OK2");
    EXPECT_FALSE(training.takeModel());
    EXPECT_EQ(session(0, 0), "OK");
    training.nameModel("hum");
    EXPECT_EQ(training.takeModel()->name, "hum");
    EXPECT_EQ(session(0, 0), "notEnoughNoise");

    EXPECT_EQ(session(100, 100), "OK1");
    training.setCurrentSession(3);
    EXPECT_EQ(session(100, 0), "notEnoughSilence");
}

} // namespace
