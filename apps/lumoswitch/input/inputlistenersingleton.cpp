#include "input/inputlistenersingleton.h"

#include "core/log.h"
#include "platform/key_codes.h"

#include <QCoreApplication>

namespace {

constexpr int drainIntervalMs = 50;
constexpr int escapesToToggle = 3;
constexpr std::uint32_t escapeGapMs = 2000;

using Device = platform::InputHooks::Device;

bool consume(int &ignoreCount, const platform::InputEvent &event)
{
    if (!event.injected || ignoreCount <= 0)
        return false;
    --ignoreCount;
    return true;
}

} // namespace

InputListenerSingleton *InputListenerSingleton::instance()
{
    static InputListenerSingleton listener;
    return &listener;
}

InputListenerSingleton::InputListenerSingleton()
    : m_hooks(platform::createInputHooks())
{
    m_drainTimer.setInterval(drainIntervalMs);
    m_drainTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_drainTimer, &QTimer::timeout, this, &InputListenerSingleton::checkPending);

    // Neither the timer nor the hooks' thread may outlive the application.
    qAddPostRoutine([] { instance()->setHooks(platform::createInputHooks()); });
}

InputListenerSingleton::~InputListenerSingleton()
{
    m_hooks.reset(); // They use the other members.
}

void InputListenerSingleton::setHooks(std::unique_ptr<platform::InputHooks> hooks)
{
    m_drainTimer.stop();
    m_hooks = std::move(hooks);
}

bool InputListenerSingleton::hookInputListeners()
{
    if (!m_hooks->install(Device::Keyboard, *this)) {
        LOG_DEBUG("Error: failed to set keyboard monitoring");
        return false;
    }
    // Keys are swallowed from here on, so they must reach their buttons even if the mouse fails.
    m_drainTimer.start();
    if (!m_hooks->install(Device::Mouse, *this)) {
        LOG_DEBUG("Error: failed to set mouse monitoring");
        return false;
    }
    return true;
}

bool InputListenerSingleton::unhookInputListeners()
{
    const bool keyboardRemoved = bool(m_hooks->remove(Device::Keyboard));
    if (!keyboardRemoved)
        LOG_DEBUG("Error: failed to remove beyboard hook.");
    const bool mouseRemoved = bool(m_hooks->remove(Device::Mouse));
    if (!mouseRemoved)
        LOG_DEBUG("Error: failed to remove mouse hook.");
    m_drainTimer.stop();
    return keyboardRemoved && mouseRemoved;
}

void InputListenerSingleton::registerKey(int code)
{
    {
        const QMutexLocker lock(&m_mutex);
        ++m_keys[code].refCount;
    }
    m_hooks->refresh();
}

void InputListenerSingleton::unregisterKey(int code)
{
    {
        const QMutexLocker lock(&m_mutex);
        const auto key = m_keys.find(code);
        if (key != m_keys.end() && --key->refCount == 0)
            m_keys.erase(key);
    }
    m_hooks->refresh();
}

void InputListenerSingleton::ignoreInput(int code, int count)
{
    const QMutexLocker lock(&m_mutex);
    if (code == platform::vk::Escape)
        m_escapeIgnoreCount += count;
    else if (const auto key = m_keys.find(code); key != m_keys.end())
        key->ignoreCount += count;
}

void InputListenerSingleton::endIgnoring()
{
    const QMutexLocker lock(&m_mutex);
    m_escapeIgnoreCount = 0;
    for (KeyState &key : m_keys)
        key.ignoreCount = 0;
}

bool InputListenerSingleton::allowKeyboardListening() const
{
    const QMutexLocker lock(&m_mutex);
    return m_allowKeyboardListening;
}

bool InputListenerSingleton::allowMouseListening() const
{
    const QMutexLocker lock(&m_mutex);
    return m_allowMouseListening;
}

bool InputListenerSingleton::listening() const
{
    const QMutexLocker lock(&m_mutex);
    return m_listening;
}

void InputListenerSingleton::setAllowKeyboardListening(bool allow)
{
    if (change(m_allowKeyboardListening, allow))
        emit allowKeyboardListeningChanged();
}

void InputListenerSingleton::setAllowMouseListening(bool allow)
{
    if (change(m_allowMouseListening, allow))
        emit allowMouseListeningChanged();
}

void InputListenerSingleton::setListen(bool listen)
{
    if (change(m_listening, listen)) {
        clearEscape();
        emit listeningChange();
    }
}

bool InputListenerSingleton::change(bool &flag, bool value)
{
    {
        const QMutexLocker lock(&m_mutex);
        if (std::exchange(flag, value) == value)
            return false;
    }
    m_hooks->refresh();
    return true;
}

void InputListenerSingleton::checkPending()
{
    QMutexLocker lock(&m_mutex);
    while (!m_pending.isEmpty()) {
        const PendingInput input = m_pending.dequeue();
        lock.unlock();
        if (input.pressed)
            emit buttonPressed(input.code);
        else
            emit buttonReleased(input.code);
        lock.relock();
    }
}

void InputListenerSingleton::clearEscape()
{
    const QMutexLocker lock(&m_mutex);
    m_escapeCount = 0;
}

bool InputListenerSingleton::swallows(const platform::InputEvent &event)
{
    const QMutexLocker lock(&m_mutex);
    if (event.code != platform::vk::Escape)
        return filterInput(event);

    // An Escape typed through a switch must not turn that very switch off.
    if (!consume(m_escapeIgnoreCount, event) && event.down)
        countEscape(event);
    return false;
}

bool InputListenerSingleton::filterInput(const platform::InputEvent &event)
{
    const auto key = m_keys.find(event.code);
    if (key == m_keys.end() || consume(key->ignoreCount, event))
        return false;

    // A release goes where its press went, whatever has been switched on or off in between.
    if (!event.down) {
        if (!std::exchange(key->down, false))
            return false;
        m_pending.enqueue({event.code, false});
        return true;
    }

    if (key->down)
        return true; // Auto-repeat.
    if (!listensTo(event.code))
        return false;
    key->down = true;
    m_pending.enqueue({event.code, true});
    return true;
}

void InputListenerSingleton::countEscape(const platform::InputEvent &event)
{
    if (event.timeMs - std::exchange(m_lastEscapeTime, event.timeMs) >= escapeGapMs)
        m_escapeCount = 0;
    if (++m_escapeCount < escapesToToggle)
        return;
    m_escapeCount = 0;
    m_listening = !m_listening;
    QMetaObject::invokeMethod(this, &InputListenerSingleton::listeningChange, Qt::QueuedConnection);
}

bool InputListenerSingleton::listensTo(int code) const
{
    return m_listening
           && (platform::isMouseCode(code) ? m_allowMouseListening : m_allowKeyboardListening);
}

std::set<int> InputListenerSingleton::interceptedCodes()
{
    const QMutexLocker lock(&m_mutex);
    std::set<int> codes;
    for (auto code = m_keys.keyBegin(); code != m_keys.keyEnd(); ++code) {
        if (listensTo(*code))
            codes.insert(*code);
    }
    return codes;
}
