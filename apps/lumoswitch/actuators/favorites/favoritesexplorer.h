#pragma once

#include "actuators/favorites/favorite.h"

#include <QQmlListProperty>

/// One button's view of the favourites folder: the entries in the order that the user gave them.
class FavoritesExplorer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Favorite> list READ list NOTIFY notifyList)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY notifyEmpty)

public:
    explicit FavoritesExplorer(QObject *parent = nullptr);

    Q_INVOKABLE bool openFavoritesFolder();
    Q_INVOKABLE void swap(int tar1, int tar2);
    Q_INVOKABLE int count() const { return m_favorites.size(); }

    QQmlListProperty<Favorite> list();
    const QList<Favorite *> &favorites() const { return m_favorites; }
    bool isEmpty() const { return m_favorites.isEmpty(); }
    /// The first favourite with exactly this name, or null.
    Favorite *find(const QString &name) const;

    /// Sorts by `position`, and numbers the favourites from 0.
    void sort();
    /// The position of a favourite that has none yet: behind all that have one.
    static int lastPosition(int index) { return 10000 + index; }

signals:
    void notifyList();
    void notifyEmpty();

private:
    void listFavorites();

    const std::shared_ptr<FavoritesFolder> m_folder = FavoritesFolder::shared();
    QList<Favorite *> m_favorites;
};
