#include "input/buttonset.h"

#include "core/log.h"

#include <algorithm>

ButtonSet::ButtonSet(QObject *parent)
    : QObject(parent)
{}

void ButtonSet::setReleaseDelay(uint ms)
{
    store(this, m_releaseDelay, ms, &ButtonSet::notifyReleaseDelay);
}

void ButtonSet::setAcceptNewButtons(bool accept)
{
    store(this, m_acceptNewButtons, accept, &ButtonSet::notifyAcceptNewButtons);
}

bool ButtonSet::add(Button *btn, bool force)
{
    if (!m_acceptNewButtons && !force)
        return false;
    if (!btn)
        btn = new Button(this);
    if (btn->identifier() == Button::unassigned)
        btn->setIdentifier(freeIdentifier());

    const uint identifier = btn->identifier();
    if (get(identifier) == btn)
        return true;
    // Left alive, a displaced button would go on swallowing its keys with no way to remove it.
    remove(get(identifier));

    m_buttons.insert(identifier, btn);
    connect(btn, &Button::buttonEvent, this, &ButtonSet::onButtonEvent);
    // The set of another source may delete its buttons without asking.
    connect(btn, &QObject::destroyed, this, [this, identifier] { m_buttons.remove(identifier); });
    emit added(identifier);
    return true;
}

uint ButtonSet::freeIdentifier() const
{
    uint identifier = 0;
    while (m_buttons.contains(identifier))
        ++identifier;
    return identifier;
}

bool ButtonSet::remove(Button *btn)
{
    if (!btn || get(btn->identifier()) != btn)
        return false;

    const uint identifier = btn->identifier();
    const QPointer<Button> stillAlive = btn;
    btn->disconnect(this);
    emit removing(identifier);
    m_buttons.remove(identifier);
    emit removed(identifier);
    delete stillAlive;
    return true;
}

Button *ButtonSet::get(uint identifier) const
{
    return m_buttons.value(identifier);
}

void ButtonSet::applyDefaultDelays(Button *btn) const
{
    btn->setPressDelay(m_pressDelay);
    btn->setRepeatDelay(m_repeatDelay);
}

void ButtonSet::executeExternal(int identifier, int actuatorId, const QString &targetId)
{
    if (Button *button = get(uint(identifier)))
        emit button->executeExternal(actuatorId, targetId);
    else
        LOG_DEBUG("Error: invalid identifier %i", identifier);
}

bool ButtonSet::noiseRecived(const QString &activatedModel)
{
    bool matched = false;
    const QList<uint> identifiers = m_buttons.keys();
    for (const uint identifier : identifiers) {
        if (Button *button = get(identifier))
            matched |= button->noiseRecived(activatedModel);
    }
    return matched;
}

void ButtonSet::onButtonEvent(const ButtonEvent *event)
{
    const uint identifier = event->button()->identifier();
    if (event->type() == ButtonEvent::TypePressed) {
        LOG_DEBUG("%s", event->repeat() ? "repeat event" : "first press");
        emit pressed(identifier, event->repeat());
    } else {
        emit released(identifier, event->repeat());
    }
}

void ButtonSet::load(const QVariant &state)
{
    const QVariantMap root = state.toMap();
    setPressDelay(root["pressDelay"].toUInt());
    setRepeatDelay(root["repeatDelay"].toUInt());
    setReleaseDelay(root["releaseDelay"].toUInt());
    setAcceptNewButtons(root["acceptNewButtons"].toBool());

    const QVariantList entries = root["buttons"].toList();
    LOG_DEBUG("found %i buttons", entries.size());
    for (const QVariant &entry : entries) {
        // Something that is no entry at all would read as button 0 and displace the real one.
        if (entry.type() != QVariant::Map)
            continue;
        const QVariantMap keys = entry.toMap();
        if (keys["DIDButton"].toBool() || keys["eldatButton"].toBool())
            continue;
        auto *button = new Button(this);
        button->load(entry);
        add(button, true);
    }
}

QVariant ButtonSet::save(const QVariant &state)
{
    QVariantMap root = state.toMap();
    const QVariantList oldEntries = root.value("buttons").toList();

    QVariantList entries;
    for (Button *button : qAsConst(m_buttons)) {
        const auto old = std::find_if(oldEntries.begin(), oldEntries.end(), [&](const auto &entry) {
            return entry.type() == QVariant::Map
                   && entry.toMap().value("identifier").toUInt() == button->identifier();
        });
        // A new button may have the identifier of a removed one, but must not take on its source.
        const bool hasEntry = button->isLoaded() && old != oldEntries.end();
        entries.append(button->save(hasEntry ? *old : QVariantMap()));
    }

    root["pressDelay"] = m_pressDelay;
    root["repeatDelay"] = m_repeatDelay;
    root["releaseDelay"] = m_releaseDelay;
    root["acceptNewButtons"] = m_acceptNewButtons;
    root["buttons"] = entries;
    return root;
}
