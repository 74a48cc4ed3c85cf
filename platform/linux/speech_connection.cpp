#include "platform/linux/speech_connection.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// A write to a service that has died must fail, not end the program.
void blockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// "en-US" and "en_US.UTF-8" both give "en-us".
std::string languageTag(std::string_view name)
{
    std::string tag(name.substr(0, name.find_first_of(".@")));
    for (char &c : tag)
        c = c == '_' ? '-' : (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return tag;
}

std::string userLanguage()
{
    const char *locale = std::setlocale(LC_MESSAGES, nullptr);
    const std::string tag = languageTag(locale ? locale : "C");
    return tag == "c" || tag == "posix" ? "en-us" : tag;
}

/// A voice's id is its language, which must be set along with its name.
int affinity(const VoiceInfo &voice, const std::string &wanted)
{
    const std::string tag = languageTag(voice.id);
    const std::string language = wanted.substr(0, wanted.find('-'));
    return tag == wanted ? 3 : tag == language ? 2 : tag.rfind(language + '-', 0) == 0 ? 1 : 0;
}

bool isVariant(const SPDVoice &voice)
{
    return std::string_view(voice.name).find('+') != std::string_view::npos;
}

} // namespace

SpeechConnection::SpeechConnection(SPDConnection *connection)
    : m_connection(connection, &spd_close)
{}

Result<std::unique_ptr<SpeechConnection>> SpeechConnection::open(SPDCallback onEvent)
{
    blockBrokenPipeSignal();

    char *reason = nullptr;
    SPDConnection *raw = spd_open2("lumoswitch", "voice", nullptr,
                                   onEvent ? SPD_MODE_THREADED : SPD_MODE_SINGLE, nullptr,
                                   /*autospawn*/ 1, &reason);
    const std::unique_ptr<char, decltype(&std::free)> ownedReason(reason, &std::free);
    if (!raw)
        return Error{ECONNREFUSED, reason ? reason : "Speech Dispatcher cannot be reached"};

    std::unique_ptr<SpeechConnection> connection(new SpeechConnection(raw));
    if (onEvent) {
        raw->callback_begin = raw->callback_end = raw->callback_cancel = onEvent;
        for (const SPDNotification notification : {SPD_BEGIN, SPD_END, SPD_CANCEL}) {
            if (spd_set_notification_on(raw, notification) != 0)
                return Error{EPROTO, "Speech Dispatcher does not report the progress of speech"};
        }
    }
    return connection;
}

Result<std::size_t> SpeechConnection::say(const std::string &text, const Settings &settings)
{
    SPDConnection *connection = m_connection.get();
    spd_set_volume(connection, settings.volume * 2 - 100);
    spd_set_voice_rate(connection, settings.rate * 10);
    spd_set_language(connection, (settings.voice ? settings.voice->id : userLanguage()).c_str());
    if (settings.voice)
        spd_set_synthesis_voice(connection, settings.voice->name.c_str());

    // Messages of this priority queue up; those of the lower ones would cut each other off.
    const int message = spd_say(connection, SPD_MESSAGE, text.c_str());
    if (message <= 0)
        return Error{EIO, "Speech Dispatcher did not take the text"};
    return std::size_t(message);
}

void SpeechConnection::cancel()
{
    spd_cancel(m_connection.get());
}

Result<std::vector<VoiceInfo>> SpeechConnection::voices()
{
    const std::unique_ptr<SPDVoice *, decltype(&free_spd_voices)> list(
        spd_list_synthesis_voices(m_connection.get()), &free_spd_voices);
    if (!list)
        return Error{EIO, "Speech Dispatcher did not list its voices"};

    std::vector<VoiceInfo> voices;
    for (SPDVoice **voice = list.get(); *voice; ++voice) {
        if ((*voice)->name && (*voice)->language && !isVariant(**voice))
            voices.push_back({(*voice)->language, (*voice)->name});
    }

    const std::string wanted = userLanguage();
    const auto best = std::max_element(voices.begin(), voices.end(), [&](auto &a, auto &b) {
        return affinity(a, wanted) < affinity(b, wanted);
    });
    if (best != voices.end())
        std::rotate(voices.begin(), best, best + 1);
    return voices;
}

} // namespace platform
