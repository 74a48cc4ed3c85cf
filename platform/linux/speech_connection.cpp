#include "platform/linux/speech_connection.h"

#include "platform/linux/error.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

namespace platform {
namespace {

// The library builds its commands in static buffers, and two attempts to start the service at once
// make one of them fail.
std::mutex libraryMutex;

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

/// Sends a command on a connection that has no event thread, and returns the lines of its answer.
/// The library's own reader takes seconds over a long answer.
Result<std::string> ask(int socket, std::string_view command)
{
    if (write(socket, command.data(), command.size()) < 0)
        return systemError(errno);

    // "249-first\r\n249-second\r\n249 OK\r\n": the last line has a blank after its code.
    std::string answer;
    for (;;) {
        char buffer[16384];
        const ssize_t count = read(socket, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return systemError(count < 0 ? errno : ECONNRESET);
        answer.append(buffer, std::size_t(count));

        const std::size_t lastLine = answer.rfind('\n', answer.size() - 2) + 1;
        if (answer.back() == '\n' && answer.size() > lastLine + 3 && answer[lastLine + 3] == ' ')
            return answer.substr(0, lastLine);
    }
}

} // namespace

SpeechConnection::SpeechConnection(SPDConnection *connection)
    : m_connection(connection, &spd_close)
{}

Result<std::unique_ptr<SpeechConnection>> SpeechConnection::open(SPDCallback onEvent)
{
    blockBrokenPipeSignal();
    const std::lock_guard lock(libraryMutex);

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
    const std::lock_guard lock(libraryMutex);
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
    const std::lock_guard lock(libraryMutex);
    spd_cancel(m_connection.get());
}

Result<std::vector<VoiceInfo>> SpeechConnection::listVoices()
{
    const auto connection = open();
    if (!connection)
        return connection.error();

    // While it is breaking off a text, the service answers that it has no voices.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (auto voices = (*connection)->voices(); !voices || !voices->empty())
            return voices;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return Error{ENOENT, "No voice is installed"};
}

Result<std::vector<VoiceInfo>> SpeechConnection::voices()
{
    const auto answer = ask(m_connection->socket, "LIST SYNTHESIS_VOICES\r\n");
    if (!answer)
        return answer.error();

    std::vector<VoiceInfo> voices;
    std::istringstream lines(*answer);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line); // 249-name <tab> language <tab> variant
        VoiceInfo voice;
        std::getline(fields.ignore(4), voice.name, '\t');
        if (std::getline(fields, voice.id, '\t') && voice.name.find('+') == std::string::npos)
            voices.push_back(std::move(voice));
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
