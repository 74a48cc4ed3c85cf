#include "actuators/systemdefinedtarget.h"

#include "core/property.h"

void SystemDefinedStepingTarget::setName(const QString &name)
{
    storeIfChanged(this, m_name, name, &SystemDefinedStepingTarget::notifyName);
}

void SystemDefinedStepingTarget::setImage(const QString &image)
{
    storeIfChanged(this, m_image, image, &SystemDefinedStepingTarget::notifyImage);
}

void SystemDefinedStepingTarget::setActive(bool active)
{
    if (std::exchange(m_active, active) != active)
        emit notifyActive(active);
}

void SystemDefinedStepingTarget::setTargetId(int targetId)
{
    if (m_targetId == noId)
        store(this, m_targetId, targetId, &SystemDefinedStepingTarget::notifyTargetId);
    else
        emit targetIdAlreadySet(targetId);
}

void SystemDefinedStepingTarget::load(const QVariantMap &map)
{
    setActive(map["active"].toBool());
    storeIfChanged(this, m_nameIsDefault, map["nameIsDefault"].toBool(),
                   &SystemDefinedStepingTarget::notifyNameIsDefault);
    if (!m_nameIsDefault)
        setName(map["name"].toString());
    storeIfChanged(this, m_imageIsDefault, map["imageIsDefault"].toBool(),
                   &SystemDefinedStepingTarget::notifyImageIsDefault);
    if (!m_imageIsDefault)
        setImage(map["image"].toString());
}

QVariant SystemDefinedStepingTarget::save(const QVariant &state) const
{
    QVariantMap map = state.toMap();
    map["active"] = m_active;
    map["name"] = m_name;
    map["nameIsDefault"] = m_nameIsDefault;
    map["image"] = m_image.section(';', 0, 0); // Without a size suffix.
    map["imageIsDefault"] = m_imageIsDefault;
    map["targetId"] = m_targetId;
    return map;
}

QString SysDefiToggleStepingTarget::getName() const
{
    return m_toggled && !m_alternateName.isEmpty() ? m_alternateName : getTrueName();
}

QString SysDefiToggleStepingTarget::getImage() const
{
    return m_toggled && !m_alternateImage.isEmpty() ? m_alternateImage : getTrueImage();
}

void SysDefiToggleStepingTarget::setToggled(bool toggled)
{
    if (!storeIfChanged(this, m_toggled, toggled, &SysDefiToggleStepingTarget::notifyToggled))
        return;
    if (!m_alternateImage.isEmpty())
        emit notifyImage();
    if (!m_alternateName.isEmpty())
        emit notifyName();
}

bool SysDefiToggleStepingTarget::toggle()
{
    setToggled(!m_toggled);
    return m_toggled;
}
