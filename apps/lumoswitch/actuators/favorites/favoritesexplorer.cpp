#include "actuators/favorites/favoritesexplorer.h"

#include "actuators/favorites/favoritesimageprovider.h"
#include "actuators/targetlist.h"
#include "core/engine.h"
#include "core/files.h"
#include "core/log.h"
#include "core/property.h"
#include "platform/shell.h"

#include <QQmlEngine>

#include <algorithm>

FavoritesExplorer::FavoritesExplorer(QObject *parent)
    : QObject(parent)
{
    if (QQmlEngine *engine = applicationEngine(); engine && !engine->imageProvider("favorites")) {
        LOG_DEBUG("Registering: image://favorites/*");
        engine->addImageProvider("favorites", new FavoritesImageProvider);
    }
    connect(m_folder.get(), &FavoritesFolder::changed, this, &FavoritesExplorer::listFavorites);
    listFavorites();
}

bool FavoritesExplorer::openFavoritesFolder()
{
    const auto opened = platform::shellExplore(toPath(m_folder->path()));
    if (!opened)
        LOG_ERROR("ShellExecute: %i", opened.error().code);
    return bool(opened);
}

void FavoritesExplorer::swap(int tar1, int tar2)
{
    if (!swapTargets(m_favorites, tar1, tar2))
        return;
    m_favorites[tar1]->setPosition(tar1);
    m_favorites[tar2]->setPosition(tar2);
    emit notifyList();
}

QQmlListProperty<Favorite> FavoritesExplorer::list()
{
    return readOnlyList(this, m_favorites);
}

Favorite *FavoritesExplorer::find(const QString &name) const
{
    const auto found = std::find_if(m_favorites.begin(), m_favorites.end(),
                                    [&](const Favorite *each) { return each->name() == name; });
    return found == m_favorites.end() ? nullptr : *found;
}

void FavoritesExplorer::sort()
{
    std::stable_sort(m_favorites.begin(), m_favorites.end(),
                     [](Favorite *a, Favorite *b) { return a->position() < b->position(); });
    for (int i = 0; i < m_favorites.size(); ++i)
        m_favorites[i]->setPosition(i);
    emit notifyList();
}

void FavoritesExplorer::listFavorites()
{
    // An entry keeps its object, and so its choices, even in a dialog that is scanning it.
    QHash<QString, Favorite *> previous;
    for (Favorite *favorite : qAsConst(m_favorites))
        previous.insert(favorite->path(), favorite);

    QList<Favorite *> current;
    for (const FavoritesFolder::Entry &entry : m_folder->entries()) {
        Favorite *favorite = previous.take(entry.path);
        if (!favorite) {
            favorite = new Favorite(this);
            favorite->setPosition(lastPosition(current.size()));
        }
        favorite->describe(entry);
        current.append(favorite);
    }

    m_favorites = current;
    sort();
    emit notifyEmpty();
    for (Favorite *gone : qAsConst(previous))
        gone->deleteLater();
}
