#pragma once

#include "lumofw/audio/audio_test.h"
#include "lumofw/audio/speech_manager.h"

/// Uses a speech manager the way the program's sound switch does. Notifications go to the journal
/// as "start", "bos", "eos", "result <status>" and "stop".
class SoundSwitch
{
public:
    /// Hears the microphone or, if one is named, the file `takeFile`. It is not initialised yet.
    explicit SoundSwitch(std::string takeFile = {});

    LumofwSpeechMgr *get() const { return m_manager.get(); }
    operator LumofwSpeechMgr *() const { return get(); }

    template <typename Value>
    int set(const std::string &name, Value value)
    {
        return lumofw_audio_speechmgr_set_asr_param(get(), name.c_str(),
                                                    lumofw::toJson(value).get());
    }

    /// Starts recording and makes the sound. A microphone is left open.
    void hear(const sounds::Samples &take);
    /// One whole recording of a take; returns what the journal got.
    Texts record(const sounds::Samples &take);

    /// Trains in three recordings, saves the model in the file `path`, and uses what was saved.
    void train(sounds::Kind kind, const std::string &path, const std::string &name);
    int useModel(const std::string &path, const std::string &name);
    /// Sets a model's limits so that only the variance decides.
    void acceptUpTo(const std::string &name, double variance);

    /// The results since the last call; null where there was no JSON.
    std::vector<lumofw::JsonPtr> takeResults();
    /// For each of those results, the names of the models that passed, run together.
    Texts takeRecognised();

    Journal journal;
    /// Called, if set, on the audio thread with each notification.
    std::function<void(LumofwSpeechEvent, const void *payload)> react;

private:
    void notice(LumofwSpeechEvent type, const void *payload);

    std::string m_takeFile;
    std::mutex m_mutex;
    std::vector<lumofw::JsonPtr> m_results;
    lumofw::SpeechManagerPtr m_manager;
};

/// The elements of an array that is a member of `object`.
std::vector<const LumofwJsonValue *> entriesOf(const lumofw::JsonPtr &object,
                                               const char *member = "results");
/// A model file's text, with each centre at the given value in all twelve dimensions.
std::string modelAt(const std::vector<int> &centres);
