#include "platform/linux/speaker.h"

#include <chrono>
#include <set>
#include <thread>

namespace platform {
namespace {

constexpr std::chrono::milliseconds stopTimeout(500);

/// The library's callbacks carry no pointer of ours, so every speaker hears of every message.
struct Audience
{
    std::mutex mutex;
    std::set<Speaker *> speakers;
};

Audience &audience()
{
    static auto *const instance = new Audience; // A hung thread may outlive the statics.
    return *instance;
}

} // namespace

Speaker::Speaker(SpeechService::EventHandler handler)
    : m_handler(std::move(handler))
{}

void Speaker::say(std::uint64_t utterance, std::string text, SpeechConnection::Settings settings)
{
    {
        const std::lock_guard lock(m_mutex);
        m_wanted = utterance;
    }
    post([this, utterance, text = std::move(text), settings = std::move(settings)] {
        cancel();
        if (text.empty() || isSuperseded(utterance))
            return report({VoiceEvent::End, utterance});
        if (const auto message = send(text, settings))
            m_utteranceOfMessage[*message] = utterance;
        else
            report({VoiceEvent::End, utterance, message.error().text});
    });
}

void Speaker::silence()
{
    {
        const std::lock_guard lock(m_mutex);
        if (std::exchange(m_wanted, 0) == 0)
            return;
    }
    post([this] { cancel(); });
}

void Speaker::setInterests(std::uint64_t mask)
{
    const std::lock_guard lock(m_mutex);
    m_interests = mask;
}

void Speaker::stop()
{
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_changed.notify_all();
    m_changed.wait_for(lock, stopTimeout, [this] { return !m_running; });
}

void Speaker::onServiceEvent(std::size_t message, std::size_t, SPDNotificationType type)
{
    // An event can overtake the answer that numbers its message. The queue puts them in order.
    const std::lock_guard lock(audience().mutex);
    for (Speaker *speaker : audience().speakers)
        speaker->post([=] { speaker->follow(message, type); });
}

void Speaker::post(Task task)
{
    const std::lock_guard lock(m_mutex);
    if (m_stopping)
        return;
    m_tasks.push_back(std::move(task));
    m_changed.notify_all();
    if (!std::exchange(m_running, true))
        std::thread([self = shared_from_this()] { self->run(); }).detach();
}

void Speaker::run()
{
    {
        const std::lock_guard lock(audience().mutex);
        audience().speakers.insert(this);
    }
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        if (m_stopping)
            break;
        const Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
    }
    {
        const std::lock_guard lock(audience().mutex);
        audience().speakers.erase(this);
    }
    cancel();
    m_connection.reset();

    const std::lock_guard lock(m_mutex);
    m_running = false;
    m_changed.notify_all();
}

bool Speaker::isSuperseded(std::uint64_t utterance)
{
    const std::lock_guard lock(m_mutex);
    return utterance != m_wanted;
}

void Speaker::report(const VoiceEvent &event)
{
    const std::lock_guard lock(m_mutex);
    if (!m_stopping && (m_interests >> event.kind & 1))
        m_handler(event);
}

std::optional<VoiceInfo> Speaker::findVoice(const std::string &name)
{
    if (m_installedVoices.empty())
        m_installedVoices = SpeechConnection::listVoices().valueOr({});
    for (const VoiceInfo &voice : m_installedVoices) {
        if (voice.name == name)
            return voice;
    }
    return std::nullopt;
}

Result<std::size_t> Speaker::send(const std::string &text, SpeechConnection::Settings settings)
{
    if (settings.voice && settings.voice->id.empty())
        settings.voice = findVoice(settings.voice->name);

    if (m_connection) {
        if (auto message = m_connection->say(text, settings))
            return message;
        m_connection.reset(); // The service has gone away since the last text.
    }
    auto connection = SpeechConnection::open(&onServiceEvent);
    if (!connection)
        return connection.error();
    m_connection = *std::move(connection);
    return m_connection->say(text, settings);
}

void Speaker::cancel()
{
    if (m_utteranceOfMessage.empty())
        return;
    if (m_connection)
        m_connection->cancel();
    for (const auto &[message, utterance] : std::exchange(m_utteranceOfMessage, {}))
        report({VoiceEvent::End, utterance});
}

void Speaker::follow(std::size_t message, SPDNotificationType type)
{
    const auto entry = m_utteranceOfMessage.find(message);
    if (entry == m_utteranceOfMessage.end())
        return;
    if (type == SPD_EVENT_BEGIN)
        return report({VoiceEvent::Start, entry->second});
    report({VoiceEvent::End, entry->second});
    m_utteranceOfMessage.erase(entry);
}

} // namespace platform
