#include "input/button.h"

#include "core/commandtext.h"
#include "core/log.h"
#include "input/inputlistenersingleton.h"
#include "platform/key_codes.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace {

auto hasCode(int code)
{
    return [code](const KeyboardButton *key) { return key->vkCode() == code; };
}

} // namespace

Button::Button(QObject *parent)
    : QObject(parent)
    , m_displayName(tr("Button"))
    , m_event(new ButtonEvent(this))
{
    m_event->setButton(this);
    m_pressDelayTimer.setSingleShot(true);
    m_pressDelayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pressDelayTimer, &QTimer::timeout, this, &Button::performPress);
}

Button::~Button()
{
    for (const KeyboardButton *key : qAsConst(m_keys))
        InputListenerSingleton::instance()->unregisterKey(key->vkCode());
}

void Button::setActuator(QObject *actuator)
{
    m_actuator = actuator;
    emit notifyActuator();
}

void Button::setDisplayName(const QString &name)
{
    store(this, m_displayName, name, &Button::notifyDisplayName);
}

void Button::setCustomPresSound(const QString &url)
{
    store(this, m_customPresSound, url, &Button::notifyCustomPresSound);
}

void Button::setPresSoundIndex(int index)
{
    store(this, m_presSoundIndex, index, &Button::notifyPresSoundIndex);
}

void Button::press(int)
{
    if (m_pressed)
        return;
    m_pressed = true;

    // A negative delay in a stored file reads as a huge one, which no timer takes.
    const int delay = int(m_pressDelay);
    if (delay <= 0 || (m_flags & BypassPressDelay)) {
        performPress();
    } else {
        m_holdStart.reset();
        m_pressDelayTimer.start(delay);
    }
}

void Button::performPress()
{
    m_pressDelayTimer.stop();
    // Wrapping around would make this look like the first press, which is never routed.
    if (m_pressCount < std::numeric_limits<uint>::max())
        ++m_pressCount;
    LOG_DEBUG("starting to reset repeat timer");
    sendEvent(ButtonEvent::TypePressed, restartHoldClock(), false);
    emit notifyPressCount();
}

void Button::release(int)
{
    LOG_DEBUG("");
    setRepress(false);
    const bool wasWaiting = m_pressDelayTimer.isActive();
    m_pressDelayTimer.stop();

    // A touch shorter than the press delay is no press, so it has no release either.
    if (std::exchange(m_pressed, false) && !wasWaiting)
        sendEvent(ButtonEvent::TypeReleased, restartHoldClock(), false);
}

void Button::refresh()
{
    setRepress(false);
    if (!m_pressed || (m_flags & BypassRepress) || m_noRepeat || !m_holdStart
        || now() - *m_holdStart <= qint64(m_repeatDelay)) {
        return;
    }

    m_pressed = false;
    setRepress(true);
    sendEvent(ButtonEvent::TypeReleased, restartHoldClock(), true);
    m_pressed = true;
    sendEvent(ButtonEvent::TypePressed, 0, true);
}

void Button::sendEvent(ButtonEvent::Type type, qint64 duration, bool repeat)
{
    m_event->setRepeat(repeat);
    m_event->setDuration(quint64(duration));
    m_event->setType(type);
    emit buttonEvent(m_event);
    emit notifyEvent();
    emit notifyPressed();
}

/// Returns what the clock showed, or 0 when it was not running.
qint64 Button::restartHoldClock()
{
    const qint64 time = now();
    return time - std::exchange(m_holdStart, time).value_or(time);
}

qint64 Button::now() const
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

void Button::onKeyPressed(int code)
{
    if (keyActivates(code))
        press(-1);
}

void Button::onKeyReleased(int code)
{
    if (keyActivates(code))
        release(-1);
}

void Button::load(const QVariant &state)
{
    const QVariantMap entry = state.toMap();
    m_loaded = true;
    setIdentifier(entry["identifier"].toUInt());
    setPressDelay(entry["pressDelay"].toUInt());
    setRepeatDelay(entry["repeatDelay"].toUInt());
    setPressCount(entry["pressCount"].toUInt());
    setDisplayName(entry["displayName"].toString());
    setCustomPresSound(entry["customPresSound"].toString());
    setPresSoundIndex(entry["presSoundIndex"].toInt());
    setNoRepeat(entry["noRepeat"].toBool());

    m_noiseModels += entry["noiseModels"].toStringList();
    m_noiseModels.removeDuplicates();
    loadKeys(entry);
}

void Button::loadKeys(const QVariantMap &entry)
{
    // The older form of the mouse activators.
    const int mouseButtons = entry["activatingMouseButtons"].toInt();
    if (mouseButtons & 1)
        addKey(platform::mouse::Left, "left mouse", false);
    if (mouseButtons & 2)
        addKey(platform::mouse::Middle, "middle mouse", false);
    if (mouseButtons & 4)
        addKey(platform::mouse::Right, "right mouse", false);

    const QVariantList keys = entry["activatingKeys"].toList();
    for (const QVariant &item : keys) {
        const QVariantMap key = item.toMap();
        addKey(key["vkCode"].toInt(), key["name"].toString(), false);
    }
}

QVariant Button::save(const QVariant &state)
{
    QVariantList keys;
    for (const KeyboardButton *key : qAsConst(m_keys))
        keys.append(QVariantMap{{"vkCode", key->vkCode()}, {"name", key->name()}});

    QVariantMap entry = state.toMap();
    entry["identifier"] = m_identifier;
    entry["pressDelay"] = m_pressDelay;
    entry["repeatDelay"] = m_repeatDelay;
    entry["displayName"] = m_displayName;
    entry["pressCount"] = m_pressCount;
    entry["customPresSound"] = m_customPresSound;
    entry["presSoundIndex"] = m_presSoundIndex;
    entry["noiseModels"] = QVariant(m_noiseModels).toList();
    entry["noRepeat"] = m_noRepeat;
    entry["activatingKeys"] = keys;
    entry.remove("activatingMouseButtons");
    return entry;
}

bool Button::noiseRecived(const QString &activatedModel)
{
    if (!hasModel(activatedModel))
        return false;
    m_pressed = true;
    performPress();
    release(-1);
    return true;
}

void Button::toggleNoiseModel(const QString &targetModel)
{
    if (m_noiseModels.removeOne(targetModel)) {
        LOG_DEBUG("removing %ls from button", qUtf16Printable(targetModel));
    } else {
        m_noiseModels.append(targetModel);
        LOG_DEBUG("adding %ls to button", qUtf16Printable(targetModel));
    }
}

bool Button::hasModel(const QString &targetModel)
{
    return m_noiseModels.contains(targetModel);
}

void Button::removeModel(const QString &targetModel)
{
    m_noiseModels.removeOne(targetModel);
}

bool Button::addKey(int givenCode, const QString &name, bool isScancode)
{
    const int code = isScancode ? platform::virtualKeyOfScanCode(uint(givenCode)) : givenCode;
    if (code == 0) {
        LOG_DEBUG("Error: failed to add givenCode %i", givenCode);
        return false;
    }
    if (code == platform::vk::Escape) {
        LOG_DEBUG("Error: tried to set ESC as key. That is not allowed.");
        return false;
    }
    if (keyActivates(code)) {
        LOG_DEBUG("Error: vk %i already existed.", code);
        return false;
    }

    auto *key = new KeyboardButton(this);
    key->setName(name);
    key->setVkCode(code);
    m_keys.append(key);
    emit notifyActivatingKeys();

    InputListenerSingleton *listener = InputListenerSingleton::instance();
    listener->registerKey(code);
    if (m_keys.size() == 1) {
        connect(listener, &InputListenerSingleton::buttonPressed, this, &Button::onKeyPressed);
        connect(listener, &InputListenerSingleton::buttonReleased, this, &Button::onKeyReleased);
    }
    return true;
}

bool Button::removeKey(int vkCode)
{
    const auto key = std::find_if(m_keys.begin(), m_keys.end(), hasCode(vkCode));
    if (key == m_keys.end())
        return false;
    (*key)->deleteLater();
    m_keys.erase(key);
    emit notifyActivatingKeys();

    InputListenerSingleton *listener = InputListenerSingleton::instance();
    listener->unregisterKey(vkCode);
    if (m_keys.isEmpty())
        listener->disconnect(this);

    // If it was this key that held the switch, its release will never be heard.
    if (m_pressed)
        release(-1);
    return true;
}

bool Button::keyActivates(int key) const
{
    return std::any_of(m_keys.begin(), m_keys.end(), hasCode(key));
}

QString Button::getCommand() const
{
    return quotedProgramPath() + " -m -b " + QString::number(m_identifier);
}

QString Button::quoteArgument(const QString &text) const
{
    return quoteForShell(text);
}
