#pragma once

#include "core/property.h"

#include <QObject>

/// A key or mouse button that presses a Button.
class KeyboardButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int vkCode READ vkCode WRITE setVkCode NOTIFY notifyVkCode)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY notifyName)

public:
    explicit KeyboardButton(QObject *parent = nullptr);
    ~KeyboardButton() override;

    int vkCode() const { return m_vkCode; }
    QString name() const { return m_name; }

    void setVkCode(int code) { store(this, m_vkCode, code, &KeyboardButton::notifyVkCode); }
    void setName(const QString &name) { store(this, m_name, name, &KeyboardButton::notifyName); }

signals:
    void notifyVkCode();
    void notifyName();

private:
    int m_vkCode = 0;
    QString m_name;
};
