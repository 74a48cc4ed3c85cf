#pragma once

#include "platform/voices.h"

#include <libspeechd.h>

#include <optional>

namespace platform {

/// A connection to Speech Dispatcher, which is started if need be. Any call can block for as long
/// as the service pleases, so it belongs on a thread of its own.
class SpeechConnection
{
public:
    struct Settings
    {
        int volume = 100;
        int rate = 0;
        std::optional<VoiceInfo> voice; ///< None: the service's voice for the user's language.
    };

    /// `onEvent` hears of the beginning and the end of each message, on a thread of the library.
    static Result<std::unique_ptr<SpeechConnection>> open(SPDCallback onEvent = nullptr);

    /// Returns the number of the message.
    Result<std::size_t> say(const std::string &text, const Settings &settings);
    void cancel();

    /// Without the thousands of variants. The voice for the user's language comes first.
    static Result<std::vector<VoiceInfo>> listVoices();

private:
    explicit SpeechConnection(SPDConnection *connection);

    Result<std::vector<VoiceInfo>> voices();

    std::unique_ptr<SPDConnection, decltype(&spd_close)> m_connection;
};

} // namespace platform
