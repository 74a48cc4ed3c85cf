#pragma once

#include <QList>
#include <QQmlListProperty>

/// The body of a property's setter: stores the value and announces it, changed or not.
template <typename Owner, typename Value, typename Signal>
void store(Owner *owner, Value &member, const Value &value, Signal signal)
{
    member = value;
    emit(owner->*signal)();
}

/// As `store`, but only when the value differs. Returns whether it did.
template <typename Owner, typename Value, typename Signal>
bool storeIfChanged(Owner *owner, Value &member, const Value &value, Signal signal)
{
    if (member == value)
        return false;
    store(owner, member, value, signal);
    return true;
}

/// Shows a list to the UI documents, which can only count and read its items.
template <typename Item>
QQmlListProperty<Item> readOnlyList(QObject *owner, QList<Item *> &items)
{
    return {owner, &items,
            [](QQmlListProperty<Item> *list) {
                return static_cast<QList<Item *> *>(list->data)->size();
            },
            [](QQmlListProperty<Item> *list, int index) {
                return static_cast<QList<Item *> *>(list->data)->value(index);
            }};
}
