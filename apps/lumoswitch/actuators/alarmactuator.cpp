#include "actuators/alarmactuator.h"

#include "core/log.h"

namespace {

constexpr char builtInSound[] = "default";

} // namespace

AlarmActuator::AlarmActuator(QObject *parent)
    : Actuator("AlarmActuator", parent)
    , m_sound(builtInSound)
    , m_soundName(builtInSound)
{
    LOG_DEBUG("");
}

AlarmActuator::~AlarmActuator()
{
    LOG_DEBUG("");
}

void AlarmActuator::setCustomSound(const QString &sound)
{
    if (sound.isEmpty() || sound == builtInSound)
        setSound(builtInSound, builtInSound);
    else
        setSound(sound, QString(sound).remove(m_lastFolder + '/'));
}

void AlarmActuator::setSound(const QString &sound, const QString &name)
{
    store(this, m_sound, sound, &AlarmActuator::notifyCustomSound);
    store(this, m_soundName, name, &AlarmActuator::notifyCustomSoundName);
}

void AlarmActuator::setLastFolder(const QString &folder)
{
    store(this, m_lastFolder, folder, &AlarmActuator::notifyLastFolder);
}

void AlarmActuator::setAlarmMessage(const QString &message)
{
    store(this, m_message, message, &AlarmActuator::notifyAlarmMessage);
}

void AlarmActuator::setUseSoundFile(bool use)
{
    store(this, m_useSound, use, &AlarmActuator::notifyUseSoundFile);
}

void AlarmActuator::setDoublePressInterval(float ms)
{
    store(this, m_doublePressInterval, ms, &AlarmActuator::notifyDoublePressInterval);
}

void AlarmActuator::load(const QVariant &state)
{
    const QVariantMap map = state.toMap();
    setSound(map["customSound"].toString(), map["customSoundName"].toString());
    setRepeatsAmount(map["repeatsAmount"].toInt());
    setAlarmMessage(map["alarmMessage"].toString());
    setUseSoundFile(map["useSoundFile"].toBool());
    setUseMessage(map["useMessage"].toBool());
    setDoublePressInterval(map["doublePressInterval"].toFloat());
    setVolume(map["volume"].toInt());
}

QVariant AlarmActuator::save(const QVariant &state)
{
    QVariantMap map = state.toMap();
    map["customSound"] = m_sound;
    map["customSoundName"] = m_soundName;
    map["repeatsAmount"] = m_repeats;
    map["alarmMessage"] = m_message;
    map["useSoundFile"] = m_useSound;
    map["useMessage"] = m_useMessage;
    map["doublePressInterval"] = double(m_doublePressInterval);
    map["volume"] = m_volume;
    return map;
}
