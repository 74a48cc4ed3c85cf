#pragma once

#include "lumofw/audio/speech_manager.h"
#include "lumofw/base/timer.h"

#include <deque>
#include <functional>

namespace lumofw {

inline constexpr char speechManagerTag[] = "LumofwAudio/SpeechMgr";

/// Carries the speech manager's notifications to the program, in order, on the audio thread.
///
/// They arise deep inside the modules' work, and the program may answer with any call. So they wait
/// here until that work is done: for flush(), or else for the thread's next turn.
class Notifier
{
public:
    Notifier();

    void setCallback(LumofwSpeechCallback callback, void *userData);

    void sendEdge(LumofwSpeechEvent type, std::uint64_t audioStreamOffset);
    void sendResult(std::uint32_t sources, LumofwResultStatus status, JsonPtr json = nullptr);
    void sendResultDebug(JsonPtr report);
    // These take a module's event.
    void sendLevel(const LumofwJsonValue *event);
    void sendAudioDebug(const LumofwJsonValue *event);

    /// Delivers all that waits, unless it is the callback itself that has led here.
    void flush();

private:
    void enqueue(std::function<void()> delivery);
    void deliver(LumofwSpeechEvent type, const void *payload) const;

    LumofwSpeechCallback m_callback = nullptr;
    void *m_userData = nullptr;
    std::deque<std::function<void()>> m_waiting;
    bool m_flushing = false;
    LumofwTimer m_nextTurn;
};

} // namespace lumofw
