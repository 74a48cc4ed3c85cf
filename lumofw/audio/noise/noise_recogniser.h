#pragma once

#include "lumofw/audio/io/debug_recording.h"
#include "lumofw/audio/noise/front_end.h"
#include "lumofw/audio/noise/model_set.h"
#include "lumofw/audio/noise/training.h"

namespace lumofw {

/// Tests the sound between its start and its stop against the noise models or, in training mode,
/// learns a new model from it. Either way a normal stop ends in the "results" callback.
///
/// Like any module it has no lock: once it is in a path, set its parameters and add its models on
/// that path's thread.
class NoiseRecogniser : public LumofwAudioModule, public ModelOperations
{
public:
    static constexpr char className[] = "NRLocal";

    int create(const LumofwJsonValue *argument) override;
    int setParameter(std::string_view name, const LumofwJsonValue *value) override;
    int registerCallback(std::string_view event, LumofwAudioEventFunction function,
                         void *userData) override;
    int setFormat(PcmFormat format) override;
    int init() override;
    int start() override;
    bool stop(unsigned flags) override;
    int command(std::string_view name, const LumofwJsonValue *data, JsonPtr &returnValue) override;
    void dataAvailable(LumofwRingBuffer *ring) override;
    const LumofwRecogniserCapabilities *recogniserQuery() const override;
    ModelOperations *modelOperations() override { return this; }

    int addModel(ModelPtr model) override;
    ModelPtr takeTrainedModel() override;
    int loadModel(std::string_view bytes, const LumofwJsonValue *name,
                  ModelPtr &model) const override;
    int saveModel(const NoiseModel &model, std::string &bytes) const override;

private:
    int setTrainingMode(bool training);
    int setDebugParameter(std::string_view name, const LumofwJsonValue *value);
    int analyse(const std::uint8_t *bytes, std::size_t length);
    void endRecording();
    bool deliverResults();
    JsonPtr recognitionResults() const;

    FrontEnd m_frontEnd;
    ModelSet m_models;
    Training m_training;
    bool m_trainingMode = false;
    bool m_askingForStop = false;
    bool m_heardFrames = false;
    int m_intermediatePeriodMs = 0;

    EventSink m_onResults;
    EventSink m_onEvent;
    DebugAudioSettings m_debugSettings;
    std::unique_ptr<DebugRecording> m_debugRecording;
};

} // namespace lumofw
