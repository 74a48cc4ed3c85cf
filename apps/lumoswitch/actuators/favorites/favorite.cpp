#include "actuators/favorites/favorite.h"

#include "core/files.h"
#include "core/log.h"
#include "core/property.h"
#include "platform/shell.h"

void Favorite::describe(const FavoritesFolder::Entry &entry)
{
    const bool showsOwnIcon = m_image.isEmpty() || m_image == defaultImage();
    storeIfChanged(this, m_name, entry.name, &Favorite::notifyName);
    storeIfChanged(this, m_extension, entry.typeName, &Favorite::notifyExtension);
    storeIfChanged(this, m_path, entry.path, &Favorite::notifyPath);
    if (showsOwnIcon)
        storeIfChanged(this, m_image, defaultImage(), &Favorite::notifyImage);
}

void Favorite::execute() const
{
    LOG_DEBUG("executing: %ls", qUtf16Printable(m_path));
    if (const auto opened = platform::shellOpen(toPath(m_path)); !opened)
        LOG_ERROR("ShellExecute: %i", opened.error().code);
}

QVariant Favorite::save(const QVariant &state) const
{
    QVariantMap map = state.toMap();
    map["name"] = m_name;
    map["image"] = m_image;
    map["active"] = m_active;
    map["position"] = m_position;
    return map;
}

QString Favorite::defaultImage() const
{
    return "image://favorites/" + m_name;
}

void Favorite::setImage(const QString &image)
{
    store(this, m_image, image, &Favorite::notifyImage);
}

void Favorite::setPosition(int position)
{
    store(this, m_position, position, &Favorite::notifyPosition);
}

void Favorite::setActive(bool active)
{
    store(this, m_active, active, &Favorite::notifyActive);
}
