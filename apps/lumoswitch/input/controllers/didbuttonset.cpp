#include "input/controllers/didbuttonset.h"

#include "core/log.h"

namespace {
constexpr quint8 buttonCount = 12;
}

void DIDButton::assign(const QString &ownerGUID, quint8 buttonNbr)
{
    store(this, m_ownerGUID, ownerGUID, &DIDButton::notifyOwnerGUID);
    store(this, m_buttonNbr, buttonNbr, &DIDButton::notifyButtonNbr);
}

void DIDButton::load(const QVariant &state)
{
    Button::load(state);
    const QVariantMap entry = state.toMap();
    assign(entry["ownerGUID"].toString(), quint8(entry["buttonNbr"].toUInt()));
}

QVariant DIDButton::save(const QVariant &state)
{
    QVariantMap entry = Button::save(state).toMap();
    entry["DIDButton"] = true;
    entry["ownerGUID"] = m_ownerGUID;
    entry["buttonNbr"] = int(m_buttonNbr);
    return entry;
}

DIDButtonSet::DIDButtonSet(ButtonSet *parentSet, QObject *parent, QString guid)
    : PolledButtonSet(parent)
    , m_guid(std::move(guid))
{
    setParentSet(parentSet);
}

void DIDButtonSet::setJoystick(std::unique_ptr<platform::GameController> device)
{
    m_device = std::move(device);
    m_name = m_device ? QString::fromStdString(m_device->name()) : QString();
    if (m_device)
        m_guid = QString::fromStdString(m_device->productGuid());
}

bool DIDButtonSet::add(DIDButton *btn, bool force, bool silent)
{
    if (silent) {
        LOG_DEBUG("silent was used!");
        return true;
    }
    if (btn && insert(btn->buttonNbr(), btn, force))
        return true;
    LOG_DEBUG("could not add DIDButton");
    return false;
}

DIDButton *DIDButtonSet::get(int buttonNbr) const
{
    return static_cast<DIDButton *>(find(uint(buttonNbr)));
}

void DIDButtonSet::loadEntry(const QVariantMap &entry)
{
    if (!entry["DIDButton"].toBool() || !compareGUID(entry["ownerGUID"].toString()))
        return;
    auto *button = new DIDButton(this);
    button->load(entry);
    if (!add(button, true))
        delete button;
}

void DIDButtonSet::refresh()
{
    // A controller that is gone holds nothing down, and its buttons are released like any other.
    const auto down = m_device ? m_device->poll().valueOr({}) : platform::ControllerButtons();
    for (quint8 number = 0; number < buttonCount; ++number) {
        if (down[number])
            reportDown(number);
    }
    refreshButtons();
}

void DIDButtonSet::reportDown(quint8 buttonNbr)
{
    if (!get(buttonNbr)) {
        auto *button = new DIDButton(this);
        button->assign(m_guid, buttonNbr);
        if (!add(button)) {
            LOG_DEBUG("button %i was not added", buttonNbr);
            delete button;
            return;
        }
        LOG_DEBUG("adding button b. btnNUmb %i i: %i", buttonNbr, buttonNbr);
    }
    get(buttonNbr)->reportDown();
}
