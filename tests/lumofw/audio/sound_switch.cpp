#include "lumofw/audio/sound_switch.h"

using namespace lumofw;

SoundSwitch::SoundSwitch(std::string takeFile)
    : m_takeFile(std::move(takeFile))
{
    const JsonPtr configuration = jsonObject({{"localAsrClass", "NRLocal"}});
    if (!m_takeFile.empty())
        setMembers(configuration.get(),
                   {{"audioInputClass", "FileInput"}, {"audioFile", m_takeFile}});
    m_manager.reset(lumofw_audio_speechmgr_create(configuration.get()));

    set("trainingSessions", 3);
    lumofw_audio_speechmgr_set_endpointing(get(), LUMOFW_ENDPOINTING_AUTO_CONTINUOUS);
    lumofw_audio_speechmgr_set_vad_param(get(), "trailingSilence", toJson(0).get());
    lumofw_audio_speechmgr_set_vad_param(get(), "preFilterEnabled", toJson(true).get());
    lumofw_audio_speechmgr_set_vad_param(get(), "sensitivity", toJson("veryHigh").get());
    const auto callback = [](void *self, LumofwSpeechEvent type, int, const void *payload) {
        static_cast<SoundSwitch *>(self)->notice(type, payload);
    };
    lumofw_audio_speechmgr_set_callback(get(), callback, this);
}

void SoundSwitch::notice(LumofwSpeechEvent type, const void *payload)
{
    constexpr const char *names[] = {"start", "stop", "result ",     "", "bos",
                                     "eos",   "",     "audio debug", ""};
    std::string entry = names[type];
    if (type == LUMOFW_SPEECH_RESULT) {
        constexpr const char *statuses[] = {"ok", "none", "timeout", "error"};
        const auto *result = static_cast<const LumofwSpeechResult *>(payload);
        entry += statuses[result->status];
        const std::lock_guard lock(m_mutex);
        m_results.emplace_back(lumofw_json_copy(result->json));
    }
    if (!entry.empty())
        journal.add(entry);
    if (react)
        react(type, payload);
}

void SoundSwitch::hear(const sounds::Samples &take)
{
    if (!m_takeFile.empty())
        sounds::writeWav(m_takeFile, take);
    ASSERT_EQ(lumofw_audio_speechmgr_start_recording(get()), LUMOFW_OK);
    if (m_takeFile.empty()) {
        ASSERT_TRUE(sounds::playIntoMicrophone(take));
    }
}

Texts SoundSwitch::record(const sounds::Samples &take)
{
    hear(take);
    if (m_takeFile.empty())
        lumofw_audio_speechmgr_stop_recording(get());
    Texts entries = journal.takeAfter("stop");
    lumofw_audio_speechmgr_abort(get()); // returns once all has been told
    for (const std::string &late : journal.take())
        entries.push_back(late);
    return entries;
}

void SoundSwitch::train(sounds::Kind kind, const std::string &path, const std::string &name)
{
    ASSERT_EQ(set("noiseRecTrainingMode", true), LUMOFW_OK);
    lumofw_audio_speechmgr_set_endpointing(get(), LUMOFW_ENDPOINTING_MANUAL);
    for (unsigned session = 1; session <= 3; ++session) {
        ASSERT_EQ(record(sounds::trainingTake(kind, session)),
                  (Texts{"start", "result ok", "stop"}));
        const JsonPtr result = std::move(takeResults().at(0));
        EXPECT_EQ(numberOf(entriesOf(result).at(0), "currentSession"),
                  session < 3 ? int(session) : -1);
    }
    const AcmodelPtr model(lumofw_audio_speechmgr_new_acmodel(get()));
    ASSERT_EQ(lumofw_audio_speechmgr_save_acmodel(get(), model.get(), path.c_str()), LUMOFW_OK);
    ASSERT_EQ(useModel(path, name), LUMOFW_OK);
    ASSERT_EQ(set("noiseRecTrainingMode", false), LUMOFW_OK);
    lumofw_audio_speechmgr_set_endpointing(get(), LUMOFW_ENDPOINTING_AUTO_CONTINUOUS);
}

int SoundSwitch::useModel(const std::string &path, const std::string &name)
{
    const AcmodelPtr model(
        lumofw_audio_speechmgr_load_acmodel(get(), path.c_str(), toJson(name).get()));
    return lumofw_audio_speechmgr_use_acmodel(get(), model.get());
}

void SoundSwitch::acceptUpTo(const std::string &name, double variance)
{
    set(name + "/lwrbnd", "0");
    set(name + "/uprbnd", std::to_string(int(variance)));
    set(name + "/loccut", "0.9");
}

std::vector<JsonPtr> SoundSwitch::takeResults()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

Texts SoundSwitch::takeRecognised()
{
    Texts recognised;
    for (const JsonPtr &result : takeResults()) {
        std::string &names = recognised.emplace_back();
        for (const LumofwJsonValue *entry : entriesOf(result)) {
            if (textOf(entry, "Passes tests") == "true")
                names += textOf(entry, "Model name");
        }
    }
    return recognised;
}

std::vector<const LumofwJsonValue *> entriesOf(const JsonPtr &object, const char *member)
{
    const LumofwJsonValue *array = lumofw_json_object_get(object.get(), member);
    std::vector<const LumofwJsonValue *> entries;
    for (int i = 0; i < lumofw_json_array_count(array); ++i)
        entries.push_back(lumofw_json_array_get(array, i));
    return entries;
}

std::string modelAt(const std::vector<int> &centres)
{
    std::string table;
    for (const int centre : centres) {
        table += "0.5";
        for (int i = 0; i < 12; ++i)
            table += " " + std::to_string(centre);
        table += "\n";
    }
    return table;
}
