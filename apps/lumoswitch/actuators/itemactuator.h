#pragma once

#include "actuators/actuator.h"

/// Something that the user has written down for a button to send.
class ActuatorItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString string READ string WRITE setString NOTIFY notifyString)
    Q_PROPERTY(QString name READ string NOTIFY notifyString)
    Q_PROPERTY(bool active MEMBER m_active WRITE setActive NOTIFY notifyActive)
    Q_PROPERTY(int targetId READ targetId WRITE setTargetId NOTIFY notifyTargetId)
    Q_PROPERTY(QString image MEMBER m_image WRITE setImage NOTIFY notifyImage)

public:
    using QObject::QObject;

    QString string() const { return m_string; }
    /// What external commands call the item.
    int targetId() const { return m_targetId; }

    void setString(const QString &s) { store(this, m_string, s, &ActuatorItem::notifyString); }
    void setActive(bool active) { store(this, m_active, active, &ActuatorItem::notifyActive); }
    void setTargetId(int id) { store(this, m_targetId, id, &ActuatorItem::notifyTargetId); }
    void setImage(const QString &url) { store(this, m_image, url, &ActuatorItem::notifyImage); }

    Q_INVOKABLE virtual void send() = 0;
    Q_INVOKABLE virtual void load(const QVariant &state);
    Q_INVOKABLE virtual QVariant save(const QVariant &state);

signals:
    void notifyString();
    void notifyActive();
    void notifyTargetId();
    void notifyImage();

private:
    QString m_string;
    bool m_active = false;
    int m_targetId = 0;
    QString m_image = QStringLiteral("image://gfx/Ab.svg");
};

/// An actuator that owns an ordered list of items, chosen by scanning or by an external command.
class ItemActuator : public Actuator
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<ActuatorItem> items READ items NOTIFY notifyItems)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY notifyEmpty)

public:
    QQmlListProperty<ActuatorItem> items() { return readOnlyList(this, m_items); }
    bool isEmpty() const { return m_items.isEmpty(); }

    Q_INVOKABLE ActuatorItem *addItem();
    Q_INVOKABLE void removeItem(int index);
    Q_INVOKABLE void swap(int tar1, int tar2);
    Q_INVOKABLE int count() const { return m_items.size(); }

    /// Appends to the items that are already there.
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;
    bool takeCommand(const QString &targetId) override;

signals:
    void notifyItems();
    void notifyEmpty();
    void executeExternal(int givenId);

protected:
    ItemActuator(const QString &identifier, QObject *parent);

    virtual ActuatorItem *createItem() = 0;

private:
    ActuatorItem *appendItem();
    bool hasItem(int targetId) const;

    QList<ActuatorItem *> m_items;
    int m_lowestNewId = 0;
};
