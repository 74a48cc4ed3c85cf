#pragma once

#include "lumofw/audio/audio_test.h"
#include "lumofw/audio/io/source_module.h"
#include "lumofw/audio/path/module_class.h"
#include "lumofw/audio/path/path.h"

/// A source that the test feeds by hand.
class Feeder : public lumofw::SourceModule
{
public:
    /// Hands the samples on as a microphone would, 50 ms at a time, for as long as it runs.
    void feed(const sounds::Samples &samples);

    int setFormat(lumofw::PcmFormat format) override { return createRing(ringSizeFor(format, 50)); }
    int start() override { return startChain(); }
    bool stop(unsigned flags) override;

    using SourceModule::ring;
};

/// A module that notes what is done to it, keeps what it is given, and answers as the test says.
struct Probe : LumofwAudioModule
{
    explicit Probe(Journal &journal)
        : journal(journal)
    {}

    lumofw::JsonPtr parameter(std::string_view name) const override;
    int setFormat(lumofw::PcmFormat format) override;
    int start() override;
    bool stop(unsigned flags) override;
    int command(std::string_view name, const LumofwJsonValue *data,
                lumofw::JsonPtr &returnValue) override;
    void dataAvailable(LumofwRingBuffer *ring) override;

    Journal &journal;
    lumofw::JsonPtr parameters;
    unsigned rate = 0;
    unsigned refusedRate = 0;
    int startStatus = LUMOFW_OK;
    bool postProcesses = false;
    bool takesData = true;
    std::string agreesTo; ///< the command that it answers with true
    std::string received;
};

/// A path whose modules are linked in the order in which they are added. Its owner's notifications
/// go to the journal.
class Chain
{
public:
    Chain();

    template <typename Module, typename... Arguments>
    Module &add(Arguments &&...arguments)
    {
        auto *module = new Module(std::forward<Arguments>(arguments)...);
        EXPECT_EQ(module->create(nullptr), LUMOFW_OK);
        return static_cast<Module &>(adopt(module));
    }
    LumofwAudioModule &add(const char *className);

    LumofwAudioPath *path() const { return m_path.get(); }
    /// Initialises the path, the first time, and starts it.
    int start();
    void stop(unsigned flags = LUMOFW_STOP_NORMAL) { lumofw_audio_path_stop(path(), flags); }
    /// Does something on the path's thread, with no timer or message in between.
    void run(const std::function<void()> &work);

    template <typename Value>
    int set(LumofwAudioModule &module, const char *name, Value value)
    {
        return lumofw::runOnPath(
            path(), [&] { return module.setParameter(name, lumofw::toJson(value).get()); });
    }

    Journal journal;

private:
    LumofwAudioModule &adopt(LumofwAudioModule *module);

    bool m_initialised = false;
    std::vector<lumofw::AudioModulePtr> m_modules;
    lumofw::AudioPathPtr m_path;
};
