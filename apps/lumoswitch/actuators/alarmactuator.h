#pragma once

#include "actuators/actuator.h"

/// The settings of an alarm, which the UI sounds.
class AlarmActuator : public Actuator
{
    Q_OBJECT
    /// A sound file, or "default" for the built-in sound.
    Q_PROPERTY(QString customSound MEMBER m_sound WRITE setCustomSound NOTIFY notifyCustomSound)
    Q_PROPERTY(QString customSoundName READ customSoundName NOTIFY notifyCustomSoundName)
    /// The folder in which the sound was chosen, which its name leaves out. Write it first.
    Q_PROPERTY(QString lastFolder MEMBER m_lastFolder WRITE setLastFolder NOTIFY notifyLastFolder)
    /// -1 repeats until the alarm is stopped.
    Q_PROPERTY(int repeatsAmount MEMBER m_repeats WRITE setRepeatsAmount NOTIFY notifyRepeatsAmount)
    Q_PROPERTY(int volume MEMBER m_volume WRITE setVolume NOTIFY notifyVolume)
    Q_PROPERTY(
        QString alarmMessage MEMBER m_message WRITE setAlarmMessage NOTIFY notifyAlarmMessage)
    Q_PROPERTY(bool useSoundFile MEMBER m_useSound WRITE setUseSoundFile NOTIFY notifyUseSoundFile)
    Q_PROPERTY(bool useMessage MEMBER m_useMessage WRITE setUseMessage NOTIFY notifyUseMessage)
    /// The milliseconds within which a second press stops the alarm.
    Q_PROPERTY(float doublePressInterval MEMBER m_doublePressInterval WRITE setDoublePressInterval
                   NOTIFY notifyDoublePressInterval)

public:
    explicit AlarmActuator(QObject *parent = nullptr);
    ~AlarmActuator() override;

    QString customSoundName() const { return m_soundName; }

    void setCustomSound(const QString &sound);
    void setLastFolder(const QString &folder);
    void setRepeatsAmount(int n) { store(this, m_repeats, n, &AlarmActuator::notifyRepeatsAmount); }
    void setVolume(int percent) { store(this, m_volume, percent, &AlarmActuator::notifyVolume); }
    void setAlarmMessage(const QString &message);
    void setUseSoundFile(bool use);
    void setUseMessage(bool on) { store(this, m_useMessage, on, &AlarmActuator::notifyUseMessage); }
    void setDoublePressInterval(float ms);

    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifyCustomSound();
    void notifyCustomSoundName();
    void notifyLastFolder();
    void notifyRepeatsAmount();
    void notifyVolume();
    void notifyAlarmMessage();
    void notifyUseSoundFile();
    void notifyUseMessage();
    void notifyDoublePressInterval();

private:
    void setSound(const QString &sound, const QString &name);

    QString m_sound;
    QString m_soundName;
    QString m_lastFolder;
    int m_repeats = -1;
    int m_volume = 100;
    QString m_message;
    bool m_useSound = true;
    bool m_useMessage = true;
    float m_doublePressInterval = 3000;
};
