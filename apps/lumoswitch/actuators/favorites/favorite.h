#pragma once

#include "actuators/favorites/favoritesfolder.h"

#include <QVariant>

/// One entry of the favourites folder, with what one button has chosen for it.
class Favorite : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY notifyName)
    Q_PROPERTY(QString image READ image WRITE setImage NOTIFY notifyImage)
    Q_PROPERTY(QString defaultImage READ defaultImage NOTIFY notifyName)
    Q_PROPERTY(QString extension READ extension NOTIFY notifyExtension)
    Q_PROPERTY(QString path READ path NOTIFY notifyPath)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY notifyPosition)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY notifyActive)

public:
    using QObject::QObject;

    /// Takes the name, type and path. A picture that the user chose stays.
    void describe(const FavoritesFolder::Entry &entry);

    Q_INVOKABLE void execute() const;
    Q_INVOKABLE QVariant save(const QVariant &state) const;

    QString name() const { return m_name; }
    QString image() const { return m_image; }
    void setImage(const QString &image);
    /// The entry's own icon.
    QString defaultImage() const;
    QString extension() const { return m_extension; }
    QString path() const { return m_path; }
    int position() const { return m_position; }
    void setPosition(int position);
    bool isActive() const { return m_active; }
    void setActive(bool active);

signals:
    void notifyName();
    void notifyImage();
    void notifyExtension();
    void notifyPath();
    void notifyPosition();
    void notifyActive();

private:
    QString m_name;
    QString m_image;
    QString m_extension;
    QString m_path;
    int m_position = 9999;
    bool m_active = false;
};
