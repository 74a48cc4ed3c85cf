#pragma once

#include "communication/speech/sapi5singleton.h"

/// The face of the speech engine in the UI. It has no state of its own.
class Sapi5 : public Sapi5Signals
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY notifyText)
    Q_PROPERTY(bool immediate READ isImmediate WRITE setImmediate NOTIFY notifyImmediate)
    Q_PROPERTY(int rate READ getRate WRITE setRate NOTIFY notifyRate)
    Q_PROPERTY(
        float programVolume READ getProgramVolume WRITE setProgramVolume NOTIFY notifyProgramVolume)
    Q_PROPERTY(float userVolume READ getUserVolume WRITE setUserVolume NOTIFY notifyUserVolume)
    Q_PROPERTY(QString programVoiceName READ programVoiceName)
    Q_PROPERTY(QString userVoiceName READ userVoiceName)
    Q_PROPERTY(bool speaking READ isSpeaking WRITE setSpeaking NOTIFY notifySpeaking)
    Q_PROPERTY(bool muteProgramVoice READ isProgramVoiceMuted WRITE setProgramVoiceMuted NOTIFY
                   notifyMuteProgramVoice)

public:
    enum Interests {
        InterestStartInputStream = platform::VoiceEvent::Start,
        InterestEndInputStream = platform::VoiceEvent::End,
        InterestVoiceChange = platform::VoiceEvent::VoiceChange,
        InterestWordBoundary = platform::VoiceEvent::WordBoundary,
        InterestPhoneme = platform::VoiceEvent::Phoneme,
        InterestSentenceBoundary = platform::VoiceEvent::SentenceBoundary,
        InterestViseme = platform::VoiceEvent::Viseme,
        InterestAudioLevel = platform::VoiceEvent::AudioLevel
    };
    Q_ENUM(Interests)

    explicit Sapi5(QObject *parent = nullptr, Sapi5Singleton &engine = Sapi5Singleton::instance());
    ~Sapi5() override;

    /// Speaks `text` with the program voice, in place of what that voice was saying.
    Q_INVOKABLE bool speak() { return m_engine.speak(); }
    /// Speaks with the user voice, and silences the program voice.
    Q_INVOKABLE bool speakUser(const QString &targetText) { return m_engine.speakUser(targetText); }
    /// As writing `text`, but refused while anything is being said.
    Q_INVOKABLE bool speakButtonName(const QString &name) { return m_engine.speakButtonName(name); }

    Q_INVOKABLE int getProgramVolume() const { return m_engine.volume(Engine::Program); }
    Q_INVOKABLE void setProgramVolume(int v) { m_engine.setVolume(Engine::Program, v); }
    Q_INVOKABLE int getUserVolume() const { return m_engine.volume(Engine::User); }
    Q_INVOKABLE void setUserVolume(int v) { m_engine.setVolume(Engine::User, v); }
    Q_INVOKABLE int getRate() const { return m_engine.rate(); }
    Q_INVOKABLE void setRate(int rate) { m_engine.setRate(rate); }

    Q_INVOKABLE void setInterest(uint i) { m_engine.setInterest(i); }
    Q_INVOKABLE void clrInterest(uint i) { m_engine.clearInterest(i); }

    /// The first call can take a moment. A voice is chosen by its index in this list.
    Q_INVOKABLE QStringList getNameList() { return m_engine.voiceNames(); }
    Q_INVOKABLE void setProgramVoice(int i) { m_engine.selectVoice(Engine::Program, i); }
    Q_INVOKABLE void setUserVoice(int i) { m_engine.selectVoice(Engine::User, i); }
    /// For the stored names at start-up: these do not wait for the list. "" changes nothing.
    Q_INVOKABLE void setProgramVoiceByName(const QString &name)
    {
        m_engine.selectVoice(Engine::Program, {{}, name.toStdString()});
    }
    Q_INVOKABLE void setUserVoiceByName(const QString &name)
    {
        m_engine.selectVoice(Engine::User, {{}, name.toStdString()});
    }
    Q_INVOKABLE void releaseVoices() { m_engine.releaseVoices(); }

    QString text() const { return m_engine.text(); }
    void setText(const QString &text) { m_engine.setText(text); }
    bool isImmediate() const { return m_engine.isImmediate(); }
    void setImmediate(bool immediate) { m_engine.setImmediate(immediate); }
    QString programVoiceName() const { return m_engine.voiceName(Engine::Program); }
    QString userVoiceName() const { return m_engine.voiceName(Engine::User); }
    bool isSpeaking() const { return m_engine.isSpeaking(); }
    void setSpeaking(bool speaking) { m_engine.setSpeaking(speaking); }
    bool isProgramVoiceMuted() const { return m_engine.isProgramVoiceMuted(); }
    void setProgramVoiceMuted(bool muted) { m_engine.setProgramVoiceMuted(muted); }

signals:
    void feeding();

private:
    using Engine = Sapi5Singleton;

    Engine &m_engine;
};
