#include "actuators/mouseactuator.h"

#include "actuators/desktop.h"
#include "actuators/targetlist.h"
#include "core/log.h"
#include "platform/key_codes.h"

using platform::MouseInput;

MouseActuator::MouseActuator(QObject *parent)
    : WindowOperator("MouseActuator", WindowShow, parent)
{
    LOG_DEBUG("");
    connect(this, &MouseActuator::notifyTargets, this, &MouseActuator::notifySteppingTargets);
}

MouseActuator::~MouseActuator()
{
    LOG_DEBUG("");
}

void MouseActuator::setPositionType(uint type)
{
    store(this, m_positionType, type, &MouseActuator::notifyPositionType);
}

void MouseActuator::press(bool isRepeat)
{
    LOG_DEBUG("type: %i", m_type);
    if (isRepeat) {
        LOG_DEBUG("press was repeat");
        return;
    }

    Desktop &desktop = Desktop::instance();
    const platform::Result<platform::Point> position = desktop.pointer->position();
    if (!position) {
        LOG_ERROR("GetCursorPos: %i", position.error().code);
        return;
    }
    const std::optional<platform::WindowId> window = desktop.windows->windowAt(*position);
    if (!window)
        return;

    if (m_type == Position) {
        // Hidden, it does not show on its way. The user may have moved it meanwhile, so it moves
        // on from where it is now.
        platform::Pointer &pointer = *desktop.pointer;
        const platform::Result<> hidden = pointer.hide();
        if (!hidden)
            LOG_ERROR("ShowCursor: %i", hidden.error().code);
        if (const platform::Result<platform::Point> now = pointer.position(); !now)
            LOG_ERROR("GetCurosrPos: %i", now.error().code);
        else if (const platform::Result<> moved = moveFrom(*now); !moved)
            LOG_ERROR("SetCursorPos: %i", moved.error().code);
        if (hidden) {
            if (const platform::Result<> shown = pointer.show(); !shown)
                LOG_ERROR("ShowCursor: %i", shown.error().code);
        }
    } else if (m_type == Window) {
        LOG_DEBUG("doing some window operation");
        operate(*window, "MouseActuator::press");
    } else if (const platform::Result<> sent = desktop.input.send(input(true)); !sent) {
        LOG_ERROR("SendInput failed: %i", sent.error().code);
    }
}

void MouseActuator::release(bool isRepeat)
{
    LOG_DEBUG("type: %i", m_type);
    if (isRepeat) {
        LOG_DEBUG("press was repeat");
        return;
    }

    // Whoever hears jobsDone may set the actuator up for something else.
    const std::optional buttonUp = m_type == Button ? std::optional(input(false)) : std::nullopt;
    if (m_useSignal)
        emit jobsDone();
    if (!buttonUp)
        return;
    if (const platform::Result<> sent = Desktop::instance().input.send(*buttonUp); !sent)
        LOG_ERROR("SendInput: %i", sent.error().code);
}

MouseInput MouseActuator::input(bool down) const
{
    using namespace platform::mouse;
    constexpr int buttonCodes[] = {Left, Middle, Right};

    MouseInput input;
    if (m_type == Button && m_buttonType < std::size(buttonCodes)) {
        input.action = down ? MouseInput::ButtonDown : MouseInput::ButtonUp;
        input.value = buttonCodes[m_buttonType];
    } else if (m_type == Wheel && m_wheelType <= WheelHorizontal) {
        input.action =
            m_wheelType == WheelVertical ? MouseInput::VerticalWheel : MouseInput::HorizontalWheel;
        input.value = m_wheel;
    }
    if (m_positionCursor)
        input.position = {m_x, m_y};
    return input;
}

platform::Result<> MouseActuator::moveFrom(platform::Point position) const
{
    if (m_positionType == PositionRelative)
        position = {position.x + m_x, position.y - m_y};
    else if (m_positionType == PositionAbsolute)
        position = {m_x, m_y};
    return Desktop::instance().pointer->moveTo(position);
}

QPoint MouseActuator::getCrusorPosition() const
{
    const platform::Point position = Desktop::instance().pointer->position().valueOr({});
    return {position.x, position.y};
}

QQmlListProperty<MouseButtonTarget> MouseActuator::steppingTargets()
{
    m_steppingTargets = withLastUsedFirst(m_targets, &MouseButtonTarget::identifier, m_lastUsed);
    return readOnlyList(this, m_steppingTargets);
}

int MouseActuator::addTarget(MouseButtonTarget *target)
{
    if (!target)
        return -1;
    m_targets.append(target);
    connect(target, &QObject::destroyed, this, [this, target] {
        m_targets.removeAll(target);
        m_steppingTargets.removeAll(target);
    });
    emit notifyTargets();
    return m_targets.size() - 1;
}

void MouseActuator::swap(int tar1, int tar2)
{
    if (swapTargets(m_targets, tar1, tar2))
        emit notifyTargets();
}

void MouseActuator::load(const QVariant &state)
{
    const QVariantMap map = state.toMap();
    setX(map["x"].toInt());
    setY(map["y"].toInt());
    setWheel(map["wheel"].toInt());
    setButtonType(map["buttonType"].toUInt());
    setWheelType(map["wheelType"].toUInt());
    setType(map["type"].toUInt());
}

void MouseActuator::loadTargets(const QVariant &state)
{
    const QVariantList saved = state.toList();
    for (int position = 0; position < saved.size(); ++position) {
        const int id = saved[position].toMap().value("identifier").toInt();
        const int index = indexOfTarget(m_targets, &MouseButtonTarget::identifier, id);
        if (index >= 0) {
            m_targets[index]->load(saved[position]);
            swapTargets(m_targets, index, position);
        }
    }
    emit notifyTargets();
}

QVariant MouseActuator::save(const QVariant &state)
{
    // Not "wheel": the panel keeps its own settings under that key.
    QVariantMap map = state.toMap();
    map["x"] = m_x;
    map["y"] = m_y;
    map["buttonType"] = m_buttonType;
    map["wheelType"] = m_wheelType;
    map["type"] = m_type;
    map["targets"] = saveTargets(m_targets);
    return map;
}
