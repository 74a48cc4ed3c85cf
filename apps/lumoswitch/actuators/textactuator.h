#pragma once

#include "actuators/itemactuator.h"

/// A text to type into the program that has the focus.
class TextActuatorItem : public ActuatorItem
{
    Q_OBJECT
    Q_PROPERTY(
        bool endWithEnter MEMBER m_endWithEnter WRITE setEndWithEnter NOTIFY notifyEndWithEnter)

public:
    using ActuatorItem::ActuatorItem;

    void setEndWithEnter(bool on);

    void send() override;
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifyEndWithEnter();

private:
    bool m_endWithEnter = false;
};

/// Texts that are typed, spoken, or both.
class TextActuator : public ItemActuator
{
    Q_OBJECT
    Q_PROPERTY(bool speak MEMBER m_speak WRITE setSpeak NOTIFY notifySpeak)
    Q_PROPERTY(bool write MEMBER m_write WRITE setWrite NOTIFY notifyWrite)

public:
    explicit TextActuator(QObject *parent = nullptr);
    ~TextActuator() override;

    void setSpeak(bool speak) { store(this, m_speak, speak, &TextActuator::notifySpeak); }
    void setWrite(bool write) { store(this, m_write, write, &TextActuator::notifyWrite); }

    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifySpeak();
    void notifyWrite();

private:
    ActuatorItem *createItem() override { return new TextActuatorItem(this); }

    bool m_speak = false;
    bool m_write = true;
};
