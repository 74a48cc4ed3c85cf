#pragma once

#include "platform/linux/speech_connection.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace platform {

/// The thread behind one voice. It connects when there first is something to say, and again after
/// the service has died. The thread shares the ownership, so that a hung service cannot hold up
/// the end of the program.
class Speaker : public std::enable_shared_from_this<Speaker>
{
public:
    explicit Speaker(SpeechService::EventHandler handler);

    void say(std::uint64_t utterance, std::string text, SpeechConnection::Settings settings);
    void silence();
    void setInterests(std::uint64_t mask);
    /// Falls silent and ends the thread. The handler is not called again.
    void stop();

private:
    using Task = std::function<void()>;

    static void onServiceEvent(std::size_t message, std::size_t client, SPDNotificationType type);

    void post(Task task);
    void run();
    bool isSuperseded(std::uint64_t utterance);
    void report(const VoiceEvent &event);

    // On the thread:
    Result<std::size_t> send(const std::string &text, SpeechConnection::Settings settings);
    std::optional<VoiceInfo> findVoice(const std::string &name);
    void cancel();
    void follow(std::size_t message, SPDNotificationType type);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    SpeechService::EventHandler m_handler;
    std::deque<Task> m_tasks;
    std::uint64_t m_interests = 0;
    std::uint64_t m_wanted = 0; ///< The only utterance still worth starting.
    bool m_running = false;
    bool m_stopping = false;

    // The thread's own:
    std::unique_ptr<SpeechConnection> m_connection;
    std::vector<VoiceInfo> m_installedVoices;
    std::map<std::size_t, std::uint64_t> m_utteranceOfMessage;
};

} // namespace platform
