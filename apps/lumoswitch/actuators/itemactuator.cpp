#include "actuators/itemactuator.h"

#include "actuators/targetlist.h"
#include "core/log.h"

void ActuatorItem::load(const QVariant &state)
{
    const QVariantMap map = state.toMap();
    if (map.contains("targetId"))
        setTargetId(map["targetId"].toInt());
    setImage(map["image"].toString().section(";30x30", 0, 0));
    setString(map["string"].toString());
    setActive(map["active"].toBool());
}

QVariant ActuatorItem::save(const QVariant &state)
{
    QVariantMap map = state.toMap();
    map["string"] = m_string;
    map["active"] = m_active;
    map["image"] = m_image;
    map["targetId"] = m_targetId;
    return map;
}

ItemActuator::ItemActuator(const QString &identifier, QObject *parent)
    : Actuator(identifier, parent)
{}

ActuatorItem *ItemActuator::addItem()
{
    ActuatorItem *item = appendItem();
    emit notifyItems();
    if (m_items.size() == 1)
        emit notifyEmpty();
    return item;
}

ActuatorItem *ItemActuator::appendItem()
{
    while (hasItem(m_lowestNewId))
        ++m_lowestNewId;
    ActuatorItem *item = createItem();
    item->setTargetId(m_lowestNewId++);
    m_items.append(item);
    return item;
}

bool ItemActuator::hasItem(int targetId) const
{
    return indexOfTarget(m_items, &ActuatorItem::targetId, targetId) >= 0;
}

void ItemActuator::removeItem(int index)
{
    // Deleted last, once the UI has let go of it.
    const std::unique_ptr<ActuatorItem> item(m_items.value(index));
    m_items.removeOne(item.get());
    emit notifyItems();
    if (isEmpty())
        emit notifyEmpty();
}

void ItemActuator::swap(int tar1, int tar2)
{
    swapTargets(m_items, tar1, tar2);
    emit notifyItems();
}

void ItemActuator::load(const QVariant &state)
{
    const QVariantList items = state.toMap().value("items").toList();
    for (const QVariant &item : items)
        appendItem()->load(item);
    m_lowestNewId = 1;
    emit notifyItems();
    emit notifyEmpty();
}

QVariant ItemActuator::save(const QVariant &state)
{
    QVariantMap map = state.toMap();
    map["items"] = saveTargets(m_items);
    return map;
}

bool ItemActuator::takeCommand(const QString &targetId)
{
    const std::optional<int> id = parseTargetId(targetId);
    if (!id) {
        log("debug", qPrintable(identifier() + "::takeCommand"),
            "Error: id %ls is not a valid id string", qUtf16Printable(targetId));
        return false;
    }
    if (!hasItem(*id))
        return false;
    emit executeExternal(*id);
    return true;
}
