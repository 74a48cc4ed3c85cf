#pragma once

#include "core/property.h"

#include <QObject>
#include <QVariant>

/// One of the clicks that the mouse panel offers in scanning.
class MouseButtonTarget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int identifier READ identifier WRITE setIdentifier NOTIFY notifyIdentifier)
    Q_PROPERTY(bool active MEMBER m_active WRITE setActive NOTIFY notifyActive)
    Q_PROPERTY(QString image MEMBER m_image WRITE setImage NOTIFY notifyImage)
    Q_PROPERTY(QString name MEMBER m_name WRITE setName NOTIFY notifyName)

public:
    using QObject::QObject;

    int identifier() const { return m_id; }

    void setIdentifier(int id) { store(this, m_id, id, &MouseButtonTarget::notifyIdentifier); }
    void setActive(bool active) { store(this, m_active, active, &MouseButtonTarget::notifyActive); }
    void setImage(const QString &s) { store(this, m_image, s, &MouseButtonTarget::notifyImage); }
    void setName(const QString &name) { store(this, m_name, name, &MouseButtonTarget::notifyName); }

    Q_INVOKABLE void load(const QVariant &state);
    Q_INVOKABLE QVariant save(const QVariant &state) const;

signals:
    void notifyIdentifier();
    void notifyActive();
    void notifyImage();
    void notifyName();

private:
    int m_id = 0;
    bool m_active = true;
    QString m_image;
    QString m_name;
};
