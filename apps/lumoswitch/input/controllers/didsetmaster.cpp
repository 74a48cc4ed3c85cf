#include "input/controllers/didsetmaster.h"

#include "core/log.h"

#include <algorithm>

int DIDSetMaster::getJoysticks(QWindow *targetWindow)
{
    auto found = platform::openGameControllers(targetWindow ? targetWindow->winId() : 0);
    if (!found) {
        LOG_ERROR("(%i) %s", found.error().code, found.error().text.c_str());
        return 0;
    }
    if (const auto &error = found->setUpError) {
        LOG_ERROR("(%i) %s", error->code, error->text.c_str());
        emit setUpFailed();
    }

    for (auto &controller : found->attached) {
        const QString name = QString::fromStdString(controller->name());
        const QString guid = QString::fromStdString(controller->productGuid());
        setFor(guid)->setJoystick(std::move(controller));
        emit deviceAdded(name, guid);
    }
    return int(found->attached.size());
}

void DIDSetMaster::removeJoysticks()
{
    for (DIDButtonSet *set : qAsConst(m_sets)) {
        if (!set->hasJoystick())
            continue;
        set->setJoystick(nullptr);
        emit deviceRemoved(set->guid());
    }
}

QString DIDSetMaster::getJSInfor(int n) const
{
    const DIDButtonSet *set = m_sets.value(n);
    return set ? set->getJSInfo() : "No device number " + QString::number(n);
}

void DIDSetMaster::load(const QVariant &state)
{
    const QVariantList entries = state.toMap().value("buttons").toList();
    LOG_DEBUG("found %i buttons", entries.size());
    for (const QVariant &item : entries) {
        const QVariantMap entry = item.toMap();
        if (entry["DIDButton"].toBool())
            setFor(entry["ownerGUID"].toString())->loadEntry(entry);
    }
}

void DIDSetMaster::refresh()
{
    for (DIDButtonSet *set : qAsConst(m_sets))
        set->refresh();
}

bool DIDSetMaster::needsRefresh() const
{
    return std::any_of(m_sets.begin(), m_sets.end(), [](const DIDButtonSet *set) {
        return set->hasJoystick() || set->isHolding();
    });
}

DIDButtonSet *DIDSetMaster::setFor(const QString &guid)
{
    for (DIDButtonSet *set : qAsConst(m_sets)) {
        if (set->compareGUID(guid))
            return set;
    }
    m_sets.append(new DIDButtonSet(m_parentSet, this, guid));
    return m_sets.last();
}
