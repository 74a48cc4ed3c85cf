#include "input/polledbuttonset.h"

#include <algorithm>

void PolledButtonSet::setParentSet(ButtonSet *parentSet)
{
    if (m_parentSet)
        m_parentSet->disconnect(this);
    m_parentSet = parentSet;
    if (parentSet)
        connect(parentSet, &ButtonSet::removing, this, &PolledButtonSet::onRemovingInParent);
}

bool PolledButtonSet::isHolding() const
{
    return std::any_of(m_buttons.begin(), m_buttons.end(),
                       [](const PolledButton *button) { return button && button->isHeld(); });
}

bool PolledButtonSet::remove(PolledButton *btn)
{
    if (!m_parentSet || !forget(btn))
        return false;
    emit removed(idOf(btn));
    m_parentSet->remove(btn);
    return true;
}

void PolledButtonSet::load(const QVariant &state)
{
    if (m_parentSet)
        m_parentSet->load(state);
    const QVariantList entries = state.toMap().value("buttons").toList();
    for (const QVariant &entry : entries)
        loadEntry(entry.toMap());
}

QVariant PolledButtonSet::save(const QVariant &state)
{
    return m_parentSet ? m_parentSet->save(state) : state;
}

bool PolledButtonSet::insert(uint key, PolledButton *button, bool force)
{
    if (!m_parentSet || !m_parentSet->add(button, force))
        return false;
    m_buttons.insert(key, button);
    connect(button, &Button::buttonEvent, this, &PolledButtonSet::onButtonEvent);
    emit added(idOf(button));
    return true;
}

void PolledButtonSet::refreshButtons()
{
    const auto buttons = m_buttons; // What one does may remove another.
    for (PolledButton *button : buttons) {
        if (button)
            button->refresh();
    }
}

void PolledButtonSet::onButtonEvent(const ButtonEvent *event)
{
    const uint id = idOf(static_cast<const PolledButton *>(event->button()));
    if (event->type() == ButtonEvent::TypePressed)
        emit pressed(id);
    else
        emit released(id);
}

void PolledButtonSet::onRemovingInParent(uint identifier)
{
    const Button *button = m_parentSet->get(identifier);
    if (forget(button))
        emit removing(idOf(static_cast<const PolledButton *>(button)));
}

bool PolledButtonSet::forget(const Button *button)
{
    const auto entry = std::find(m_buttons.begin(), m_buttons.end(), button);
    if (!button || entry == m_buttons.end())
        return false;
    m_buttons.erase(entry);
    return true;
}
