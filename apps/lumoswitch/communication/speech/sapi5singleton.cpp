#include "communication/speech/sapi5singleton.h"

#include "core/log.h"

#include <QThread>

#include <chrono>

using namespace std::chrono_literals;
using platform::VoiceEvent;

namespace {

/// The Speech API rejects a mask of interests without these two.
constexpr std::uint64_t flagCheckBits = 1ULL << 30 | 1ULL << 33;

std::uint64_t bit(uint number)
{
    return number < 64 ? 1ULL << number : 0;
}

/// Well above what the slowest voice needs, even when it spells the text.
std::chrono::milliseconds longestSpeech(const QString &text)
{
    return std::min<std::chrono::milliseconds>(8s + 500ms * text.size(), 24h);
}

} // namespace

Sapi5Singleton &Sapi5Singleton::instance()
{
    static Sapi5Singleton engine(platform::createSpeechService());
    return engine;
}

Sapi5Singleton::Sapi5Singleton(std::unique_ptr<platform::SpeechService> service)
    : m_service(std::move(service))
{
    LOG_DEBUG("thread: %i", int(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    for (const Role role : {Program, User}) {
        m_speakers[role].patience.setSingleShot(true);
        connect(&m_speakers[role].patience, &QTimer::timeout, this, [this, role] {
            LOG_ERROR("The speech service never reported the end of the speech");
            forget(role);
            finishIfSilent();
        });
    }
}

Sapi5Singleton::~Sapi5Singleton() = default;

void Sapi5Singleton::reference()
{
    const QMutexLocker lock(&m_mutex);
    ++m_referenceCount;
    init();
    LOG_DEBUG("%i", m_referenceCount);
}

void Sapi5Singleton::dereference()
{
    const QMutexLocker lock(&m_mutex);
    if (--m_referenceCount == 0)
        destroyVoices();
    LOG_DEBUG("%i", m_referenceCount);
}

void Sapi5Singleton::init()
{
    for (const Role role : {Program, User}) {
        Speaker &speaker = m_speakers[role];
        if (speaker.voice)
            continue;
        LOG_DEBUG(QString());
        auto voice = m_service->createVoice([this, role](const VoiceEvent &event) {
            QMetaObject::invokeMethod(
                this, [this, role, event] { onSapiCallback(role, event); }, Qt::QueuedConnection);
        });
        if (!voice) {
            LOG_ERROR("Failed to create a voice: %s", voice.error().text.c_str());
            return;
        }
        speaker.voice = *std::move(voice);
        if (m_interests != 0)
            static_cast<void>(speaker.voice->setInterests(m_interests));
    }
}

void Sapi5Singleton::destroyVoices()
{
    for (const Role role : {Program, User}) {
        forget(role);
        m_speakers[role].voice.reset();
    }
    m_voiceTokens.reset();
    m_speaking = false;
}

bool Sapi5Singleton::speak()
{
    LOG_DEBUG("text: %ls", qUtf16Printable(withheld(m_text)));
    if (!m_muteProgramVoice)
        return say(Program, m_text);
    emit speechDone();
    return true;
}

bool Sapi5Singleton::speakUser(const QString &text)
{
    LOG_DEBUG("spoken text: %ls", qUtf16Printable(withheld(text)));
    if (m_speakers[Program].voice)
        m_speakers[Program].voice->silence();
    forget(Program);
    return say(User, text);
}

bool Sapi5Singleton::speakButtonName(const QString &name)
{
    if (m_speaking)
        return false;
    setText(name);
    return true;
}

bool Sapi5Singleton::say(Role role, const QString &text)
{
    Speaker &speaker = m_speakers[role];
    const auto utterance = speaker.voice ? speaker.voice->speak(text.toStdString())
                                         : platform::Error{0, "There is no voice"};
    if (!utterance) {
        LOG_ERROR("Failed to speak: %s", utterance.error().text.c_str());
        if (m_speaking && !m_speakers[Program].awaited && !m_speakers[User].awaited)
            setSpeaking(false);
        emit speechDone();
        return false;
    }
    speaker.awaited = *utterance;
    speaker.patience.start(longestSpeech(text));
    emit feeding(text);
    return true;
}

void Sapi5Singleton::onSapiCallback(Role role, const VoiceEvent &event)
{
    LOG_DEBUG("event: %i", int(event.kind));
    const bool isAwaited = event.utterance == m_speakers[role].awaited;
    switch (event.kind) {
    case VoiceEvent::Start:
        emit startInputStream();
        if (isAwaited)
            setSpeaking(true);
        break;
    case VoiceEvent::End:
        if (!event.failure.empty())
            LOG_ERROR("Failed to speak: %s", event.failure.c_str());
        if (isAwaited)
            forget(role);
        emit endInputStream();
        if (isAwaited)
            finishIfSilent();
        break;
    case VoiceEvent::VoiceChange:
        emit voiceChange();
        break;
    case VoiceEvent::Bookmark:
        emit bookmark(QString::fromStdString(event.bookmark));
        break;
    case VoiceEvent::WordBoundary:
        emit wordBoundary(event.offset, event.length);
        break;
    case VoiceEvent::SentenceBoundary:
        emit sentenceBoundary(event.offset, event.length);
        break;
    case VoiceEvent::Phoneme:
        emit phoneme(event.duration, event.next, event.current, event.feature);
        break;
    case VoiceEvent::Viseme:
        emit viseme(event.duration, event.next, event.current, event.feature);
        break;
    case VoiceEvent::AudioLevel:
        emit audioLevel(event.level);
        break;
    }
}

void Sapi5Singleton::forget(Role role)
{
    m_speakers[role].awaited = 0;
    m_speakers[role].patience.stop();
}

void Sapi5Singleton::finishIfSilent()
{
    if (m_speakers[Program].awaited || m_speakers[User].awaited)
        return;
    setSpeaking(false);
    emit speechDone();
}

void Sapi5Singleton::setText(const QString &text)
{
    m_text = text;
    emit notifyText();
    if (m_immediate)
        speak();
}

void Sapi5Singleton::setImmediate(bool immediate)
{
    m_immediate = immediate;
    emit notifyImmediate();
}

void Sapi5Singleton::setSpeaking(bool speaking)
{
    m_speaking = speaking;
    emit notifySpeaking();
}

void Sapi5Singleton::setProgramVoiceMuted(bool muted)
{
    if (std::exchange(m_muteProgramVoice, muted) != muted)
        emit notifyMuteProgramVoice();
}

int Sapi5Singleton::volume(Role role) const
{
    const auto &voice = m_speakers[role].voice;
    const int volume = voice ? voice->volume().valueOr(unknownVolume) : unknownVolume;
    if (volume == unknownVolume)
        LOG_DEBUG("failed to get volume");
    else
        LOG_DEBUG("volume: %i", volume);
    return volume;
}

void Sapi5Singleton::setVolume(Role role, int volume)
{
    const auto &voice = m_speakers[role].voice;
    if (!voice || !voice->setVolume(volume))
        LOG_ERROR("Failed to set volume");
    if (role == Program)
        emit notifyProgramVolume();
    else
        emit notifyUserVolume();
}

int Sapi5Singleton::rate() const
{
    const auto &voice = m_speakers[Program].voice;
    const auto rate = voice ? voice->rate() : platform::Error{};
    if (rate)
        LOG_DEBUG("rate: %i", *rate);
    return rate.valueOr(unknownRate);
}

void Sapi5Singleton::setRate(int rate)
{
    const auto &voice = m_speakers[Program].voice;
    if (!voice || !voice->setRate(rate))
        LOG_ERROR("Failed to set rate");
    emit notifyRate();
}

void Sapi5Singleton::setInterest(uint event)
{
    m_interests |= bit(event) | flagCheckBits;
    applyInterests("");
}

void Sapi5Singleton::clearInterest(uint event)
{
    m_interests &= ~(bit(event) | flagCheckBits);
    if (m_interests != 0)
        m_interests |= flagCheckBits;
    applyInterests("clearing ");
}

void Sapi5Singleton::applyInterests(const char *logPrefix)
{
    emit notifyInterests();
    for (const Role role : {Program, User}) {
        if (!m_speakers[role].voice)
            return;
        LOG_DEBUG("%s%s interests: 0x%x", logPrefix, role == Program ? "programVoice" : "userVoice",
                  uint(m_interests));
        if (const auto applied = m_speakers[role].voice->setInterests(m_interests); !applied)
            LOG_ERROR("voice->SetInterest: %i", applied.error().code);
    }
}

std::vector<platform::VoiceInfo> Sapi5Singleton::voiceTokens()
{
    if (!m_voiceTokens) {
        const auto voices = m_service->installedVoices();
        if (!voices) {
            LOG_ERROR("Failed to list the voices: %s", voices.error().text.c_str());
            return {};
        }
        m_voiceTokens = *voices;
    }
    return *m_voiceTokens;
}

QStringList Sapi5Singleton::voiceNames()
{
    QStringList names;
    for (const platform::VoiceInfo &token : voiceTokens())
        names.append(QString::fromStdString(token.name));
    return names;
}

QString Sapi5Singleton::voiceName(Role role) const
{
    const auto &voice = m_speakers[role].voice;
    return voice ? QString::fromStdString(voice->selected().valueOr({}).name) : QString();
}

void Sapi5Singleton::selectVoice(Role role, int index)
{
    const std::vector<platform::VoiceInfo> tokens = voiceTokens();
    if (index >= 0 && index < int(tokens.size()))
        selectVoice(role, tokens[std::size_t(index)]);
}

void Sapi5Singleton::selectVoice(Role role, const platform::VoiceInfo &token)
{
    const auto &voice = m_speakers[role].voice;
    if (!voice || token.name.empty())
        return;
    if (const auto selected = voice->select(token); !selected)
        LOG_ERROR("Failed to set voice: %s", selected.error().text.c_str());
}

void Sapi5Singleton::releaseVoices()
{
    m_voiceTokens.emplace();
}
