#pragma once

#include "communication/speech/sapi5signals.h"
#include "platform/voices.h"

#include <QMutex>
#include <QStringList>
#include <QTimer>

#include <array>
#include <optional>

/// The speech engine: the program voice, which announces things to the user, and the user voice,
/// which speaks for the user. The UI reaches it through Sapi5.
class Sapi5Singleton : public Sapi5Signals
{
    Q_OBJECT

public:
    enum Role { Program, User };
    static constexpr int unknownVolume = 65535;
    static constexpr int unknownRate = -1;

    static Sapi5Singleton &instance();

    explicit Sapi5Singleton(std::unique_ptr<platform::SpeechService> service);
    ~Sapi5Singleton() override;

    /// The voices exist while the engine is referenced.
    void reference();
    void dereference();

    bool speak();
    bool speakUser(const QString &text);
    bool speakButtonName(const QString &name);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isImmediate() const { return m_immediate; }
    void setImmediate(bool immediate);
    bool isSpeaking() const { return m_speaking; }
    void setSpeaking(bool speaking);
    bool isProgramVoiceMuted() const { return m_muteProgramVoice; }
    void setProgramVoiceMuted(bool muted);

    int volume(Role role) const;
    void setVolume(Role role, int volume);
    int rate() const;
    void setRate(int rate);

    void setInterest(uint event);
    void clearInterest(uint event);

    QStringList voiceNames();
    QString voiceName(Role role) const;
    void selectVoice(Role role, int index);
    void selectVoice(Role role, const platform::VoiceInfo &token);
    void releaseVoices();

signals:
    void feeding(const QString &input);

private:
    struct Speaker
    {
        std::unique_ptr<platform::Voice> voice;
        std::uint64_t awaited = 0; ///< The utterance whose end is still to come, or 0.
        QTimer patience;           ///< Stands in for an end that a dead service never reports.
    };

    void init();
    void destroyVoices();
    std::vector<platform::VoiceInfo> voiceTokens();
    void applyInterests(const char *logPrefix);
    bool say(Role role, const QString &text);
    void onSapiCallback(Role role, const platform::VoiceEvent &event);
    void forget(Role role);
    void finishIfSilent();

    std::unique_ptr<platform::SpeechService> m_service;
    std::array<Speaker, 2> m_speakers;
    /// Read on first use: listing the voices can mean starting the service.
    std::optional<std::vector<platform::VoiceInfo>> m_voiceTokens;
    QMutex m_mutex;
    int m_referenceCount = 0;
    QString m_text;
    std::uint64_t m_interests = 0;
    bool m_immediate = false;
    bool m_speaking = false;
    bool m_muteProgramVoice = false;
};
