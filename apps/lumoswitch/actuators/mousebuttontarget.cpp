#include "actuators/mousebuttontarget.h"

void MouseButtonTarget::load(const QVariant &state)
{
    setActive(state.toMap().value("active").toBool());
}

QVariant MouseButtonTarget::save(const QVariant &state) const
{
    QVariantMap map = state.toMap();
    map["active"] = m_active;
    map["identifier"] = m_id;
    return map;
}
