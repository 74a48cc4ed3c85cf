// The noise recognition chain beside its feature front end alone, and the making of a model.

#include "bench/report.h"
#include "lumofw/audio/init.h"
#include "lumofw/audio/json_literal.h"
#include "lumofw/audio/noise/front_end.h"
#include "lumofw/audio/noise/model_generation.h"
#include "lumofw/audio/path/module_class.h"
#include "lumofw/audio/path/path.h"
#include "lumofw/support/framework.h"
#include "support/sounds/sounds.h"

#include <filesystem>

using namespace lumofw;

namespace {

constexpr int rounds = 9;
constexpr unsigned modelCount = 8;

std::vector<Features> featuresOf(const sounds::Samples &take)
{
    std::vector<Features> frames;
    frames.reserve(take.size() / 160);
    FrontEnd frontEnd;
    frontEnd.init();
    frontEnd.startUtterance();
    frontEnd.process(take.data(), take.size(), [&frames](const Features &frame) {
        frames.push_back(frame);
        return LUMOFW_OK;
    });
    return frames;
}

/// File, detector and recogniser. The detector lets everything through, which is the most work.
class Chain
{
public:
    explicit Chain(const std::string &file)
    {
        for (const char *className : {"FileInput", "VAD", "NRLocal"}) {
            m_modules.emplace_back(lumofw_audio_module_create(className, className, nullptr));
            lumofw_audio_path_add_module(m_path.get(), m_modules.back().get());
        }
        lumofw_audio_path_link(m_modules[0].get(), m_modules[1].get());
        lumofw_audio_path_link(m_modules[1].get(), m_modules[2].get());
        m_modules[0]->setParameter("audioFile", toJson(file).get());
        m_modules[1]->setParameter("preFilterEnabled", toJson(true).get());
        for (unsigned i = 0; i < modelCount; ++i) {
            auto model = std::make_shared<NoiseModel>();
            const auto frames = featuresOf(sounds::trainingTake(sounds::Kind(i % 4), i));
            lumofw_audio_noiserec_train_generate_model(frames, {}, *model);
            model->name = std::to_string(i);
            m_modules[2]->modelOperations()->addModel(model);
        }
        lumofw_audio_path_init(m_path.get());
    }

    /// Reads the whole file without waiting for the source's timer.
    void run()
    {
        runOnPath(m_path.get(), [this] {
            const int status = lumofw_audio_path_start(m_path.get());
            while (m_modules[0]->isRunning())
                m_modules[0]->timerTick();
            return status;
        });
    }

private:
    std::vector<AudioModulePtr> m_modules;
    AudioPathPtr m_path{lumofw_audio_path_create("Benchmark", nullptr, nullptr)};
};

template <typename Work>
double processorMs(Work work)
{
    const double before = bench::cpuMilliseconds();
    work();
    return bench::cpuMilliseconds() - before;
}

void reportTraining(const std::string &what, const std::vector<Features> &frames)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        NoiseModel model;
        times.push_back(
            processorMs([&] { lumofw_audio_noiserec_train_generate_model(frames, {}, model); }));
        support::takeTrace();
    }
    bench::report(what, bench::median(times), "ms", "goal: at most 1000");
}

} // namespace

int main()
{
    const support::BaseLayer base;
    const support::Layer audio(lumofw_audio_init, lumofw_audio_deinit);

    sounds::Take take(100);
    for (int i = 0; i < 60; ++i)
        take.pause(700).add(sounds::Kind(i % 4));
    const double soundMs = double(take.samples().size()) * 1000 / sounds::rate;
    const std::string file = std::filesystem::temp_directory_path() / "bench_audio.wav";
    sounds::writeWav(file, take);

    Chain chain(file);
    std::vector<double> chainMs;
    std::vector<double> frontEndMs;
    for (int round = 0; round < rounds; ++round) {
        chainMs.push_back(processorMs([&] { chain.run(); }));
        frontEndMs.push_back(processorMs([&] { featuresOf(take); }));
    }
    bench::report("feature front end alone, against real time", soundMs / bench::median(frontEndMs),
                  "x", "the floor");
    bench::report("chain with 8 models, against real time", soundMs / bench::median(chainMs), "x",
                  "goal: at least 100");
    bench::report("chain with 8 models, against the front end",
                  bench::median(chainMs) / bench::median(frontEndMs), "x", "goal: at most 1.5");

    std::vector<Features> frames = featuresOf(take);
    frames.resize(2000);
    reportTraining("training on 2000 frames", frames);
    reportTraining("training on 2000 identical frames", std::vector<Features>(frames.size()));
}
