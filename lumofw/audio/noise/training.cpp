#include "lumofw/audio/noise/training.h"

#include "lumofw/audio/json_literal.h"
#include "lumofw/audio/noise/model_generation.h"
#include "lumofw/base/trace.h"

#include <utility>

namespace lumofw {
namespace {

constexpr std::size_t mostFrames = 2000;
constexpr std::size_t fewestNoiseFrames = 100;
constexpr std::size_t fewestSilenceFrames = 80;
constexpr std::size_t smallestPercentage = 10;

} // namespace

void Training::beginSession()
{
    if (m_currentSession >= m_sessionCount) {
        LUMOFW_LOG_INFO(noiseRecTag, "clearing currentSession");
        m_noise.clear();
        m_silence.clear();
        m_currentSession = 0;
    }
    ++m_currentSession;
    m_status = Status::Ongoing;
    m_collectingNoise = false;
    LUMOFW_LOG_VERBOSE(noiseRecTag, "Training session started.");
}

void Training::setCollectingNoise(bool noise)
{
    if (std::exchange(m_collectingNoise, noise) != noise)
        LUMOFW_LOG_VERBOSE(noiseRecTag, "--- %s start ---", noise ? "Noise" : "Silence");
}

int Training::record(const Features &frame)
{
    if (m_status != Status::Ongoing)
        return LUMOFW_ERROR_TRAINING_ENDED;
    const auto isFull = [this] { return m_noise.size() + m_silence.size() >= mostFrames; };
    try {
        if (!isFull())
            (m_collectingNoise ? m_noise : m_silence).push_back(frame);
    } catch (const std::bad_alloc &) {
        LUMOFW_LOG_ERROR(noiseRecTag, "Out of memory trying to record training data.");
        m_status = Status::InternalError;
        return LUMOFW_ERROR_NO_MEMORY;
    }
    if (!isFull())
        return LUMOFW_OK;
    LUMOFW_LOG_VERBOSE(noiseRecTag, "Maximum recording length reached.");
    m_status = Status::LimitReached;
    return LUMOFW_ERROR_TRAINING_ENDED;
}

void Training::endSession()
{
    if (m_status == Status::Ongoing || m_status == Status::LimitReached)
        m_status = judge();
    if (m_status != Status::Good)
        m_currentSession = m_sessionCount;
    LUMOFW_LOG_VERBOSE(noiseRecTag,
                       "Training session ended: Collected %u noise, %u silence. Result %x.",
                       unsigned(m_noise.size()), unsigned(m_silence.size()), unsigned(m_status));
}

JsonPtr Training::conclude()
{
    const bool isLast = m_currentSession >= m_sessionCount;
    if (m_status == Status::Good && isLast) {
        m_model = std::make_shared<NoiseModel>();
        if (lumofw_audio_noiserec_train_generate_model(m_noise, m_silence, *m_model) != LUMOFW_OK) {
            m_model.reset();
            m_status = Status::InternalError;
        }
    }
    LUMOFW_LOG_INFO(noiseRecTag, "Training final result: %s (silence %u frames, noise %u frames)",
                    statusName(), unsigned(m_silence.size()), unsigned(m_noise.size()));

    if (m_status != Status::Ongoing && m_status != Status::Good) {
        return jsonObject(
            {{"error", jsonObject({{"errorReason", statusName()}})}, {"resultOk", false}});
    }
    JsonPtr entry = jsonObject({{"trainingResult", statusName()}});
    if (!isLast)
        setMembers(entry.get(),
                   {{"currentSession", m_currentSession}, {"maxSessions", m_sessionCount}});
    JsonPtr entries(lumofw_json_new_array());
    lumofw_json_array_append(entries.get(), entry.release());
    return jsonObject({{"results", std::move(entries)}, {"resultOk", true}});
}

void Training::nameModel(const std::string &name)
{
    if (m_model)
        m_model->name = name;
}

Training::Status Training::judge() const
{
    const std::size_t noise = m_noise.size();
    const std::size_t silence = m_silence.size();
    const auto isScarce = [&](std::size_t count) {
        return count * 100 / (noise + silence) < smallestPercentage;
    };
    if (noise < fewestNoiseFrames)
        return Status::TooLittleNoise;
    if (silence < fewestSilenceFrames || isScarce(silence))
        return Status::TooLittleSilence;
    return isScarce(noise) ? Status::TooLittleNoise : Status::Good;
}

const char *Training::statusName() const
{
    switch (m_status) {
    case Status::Ongoing:
        return "ongoing";
    case Status::Good:
        return "OK";
    case Status::TooLittleNoise:
        return "notEnoughNoise";
    case Status::TooLittleSilence:
        return "notEnoughSilence";
    default:
        return "internalError";
    }
}

} // namespace lumofw
