#include "platform/voices.h"

#include "platform/linux/speaker.h"

#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

namespace platform {
namespace {

using Listing = Result<std::vector<VoiceInfo>>;

constexpr std::chrono::seconds listingTimeout(8);

class DispatcherVoice : public Voice
{
public:
    DispatcherVoice(SpeechService &service, SpeechService::EventHandler handler)
        : m_service(service)
        , m_speaker(std::make_shared<Speaker>(std::move(handler)))
    {}
    ~DispatcherVoice() override { m_speaker->stop(); }

    Result<std::uint64_t> speak(const std::string &text) override
    {
        m_speaker->say(++m_utterance, text, m_settings);
        return m_utterance;
    }
    void silence() override { m_speaker->silence(); }

    Result<int> volume() override { return m_settings.volume; }
    Result<> setVolume(int volume) override { return assign(m_settings.volume, volume, 0, 100); }
    Result<int> rate() override { return m_settings.rate; }
    Result<> setRate(int rate) override { return assign(m_settings.rate, rate, -10, 10); }

    Result<VoiceInfo> selected() override
    {
        if (m_settings.voice)
            return *m_settings.voice;
        const auto voices = m_service.installedVoices();
        if (!voices)
            return voices.error();
        return voices->front();
    }

    Result<> select(const VoiceInfo &voice) override
    {
        m_settings.voice = voice;
        return {};
    }

    Result<> setInterests(std::uint64_t mask) override
    {
        m_speaker->setInterests(mask);
        return {};
    }

private:
    static Result<> assign(int &setting, int value, int lowest, int highest)
    {
        if (value < lowest || value > highest)
            return Error{EINVAL, "Value out of range"};
        setting = value;
        return {};
    }

    SpeechService &m_service;
    std::shared_ptr<Speaker> m_speaker;
    SpeechConnection::Settings m_settings;
    std::uint64_t m_utterance = 0;
};

class SpeechDispatcher : public SpeechService
{
public:
    Result<std::unique_ptr<Voice>> createVoice(EventHandler handler) override
    {
        return std::unique_ptr<Voice>(new DispatcherVoice(*this, std::move(handler)));
    }

    Result<std::vector<VoiceInfo>> installedVoices() override
    {
        if (!m_listing.valid()) {
            std::packaged_task<Listing()> list(&SpeechConnection::listVoices);
            m_listing = list.get_future();
            std::thread(std::move(list)).detach();
            m_listing.wait_for(listingTimeout); // A hung service is waited for only once.
        }
        if (m_listing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return Error{ETIMEDOUT, "Speech Dispatcher does not answer"};
        Listing listing = m_listing.get();
        if (!listing)
            m_listing = {}; // The next call tries again.
        return listing;
    }

private:
    std::shared_future<Listing> m_listing;
};

} // namespace

std::unique_ptr<SpeechService> createSpeechService()
{
    return std::make_unique<SpeechDispatcher>();
}

} // namespace platform
