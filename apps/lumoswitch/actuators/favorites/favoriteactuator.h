#pragma once

#include "actuators/actuator.h"
#include "actuators/favorites/favoritesexplorer.h"

#include <QPointer>

/// Stores and restores a button's order and choice of favourites, and takes the commands that
/// name one.
class FavoriteActuator : public Actuator
{
    Q_OBJECT
    Q_PROPERTY(FavoritesExplorer *explorer READ explorer WRITE setExplorer NOTIFY notifyExplorer)

public:
    explicit FavoriteActuator(QObject *parent = nullptr);
    ~FavoriteActuator() override;

    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;
    bool takeCommand(const QString &targetId) override;

    FavoritesExplorer *explorer() const { return m_explorer; }
    void setExplorer(FavoritesExplorer *explorer);

signals:
    void notifyExplorer();
    void executeExternal(const QString &givenId);

private:
    QPointer<FavoritesExplorer> m_explorer;
};
