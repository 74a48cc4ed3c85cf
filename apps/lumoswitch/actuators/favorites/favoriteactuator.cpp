#include "actuators/favorites/favoriteactuator.h"

#include "core/log.h"

FavoriteActuator::FavoriteActuator(QObject *parent)
    : Actuator("FavoriteActuator", parent)
{
    LOG_DEBUG("");
}

FavoriteActuator::~FavoriteActuator()
{
    LOG_DEBUG("");
}

void FavoriteActuator::load(const QVariant &state)
{
    if (!m_explorer)
        return;

    QList<Favorite *> unnamed = m_explorer->favorites();
    for (int i = 0; i < unnamed.size(); ++i)
        unnamed[i]->setPosition(FavoritesExplorer::lastPosition(i));

    for (const QVariant &each : state.toMap().value("active").toList()) {
        const QVariantMap entry = each.toMap();
        // Two shortcuts may bear one name; each takes an entry of its own.
        const auto match = std::find_if(unnamed.begin(), unnamed.end(), [&](Favorite *favorite) {
            return favorite->name() == entry["name"].toString();
        });
        if (match == unnamed.end())
            continue;
        Favorite *favorite = *match;
        unnamed.erase(match);

        const QString image = entry["image"].toString();
        favorite->setActive(entry["active"].toBool());
        favorite->setImage(image.isEmpty() ? favorite->defaultImage() : image);
        favorite->setPosition(entry["position"].toInt());
    }
    m_explorer->sort();
}

QVariant FavoriteActuator::save(const QVariant &state)
{
    if (!m_explorer)
        return state;

    QVariantList entries;
    for (const Favorite *favorite : m_explorer->favorites())
        entries.append(favorite->save(QVariantMap()));
    QVariantMap map = state.toMap();
    map["active"] = entries;
    return map;
}

bool FavoriteActuator::takeCommand(const QString &targetId)
{
    if (!m_explorer || !m_explorer->find(targetId))
        return false;
    emit executeExternal(targetId);
    return true;
}

void FavoriteActuator::setExplorer(FavoritesExplorer *explorer)
{
    m_explorer = explorer;
    emit notifyExplorer();
}
