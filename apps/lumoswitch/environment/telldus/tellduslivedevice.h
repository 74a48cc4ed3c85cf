#pragma once

#include "environment/telldus/telldusprotocol.h"

#include <QObject>

/// A device that the user has set up in a gateway.
class TelldusLiveDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY notifyName)
    Q_PROPERTY(int id READ id NOTIFY notifyId)
    Q_PROPERTY(bool isSwitch READ isSwitch NOTIFY notifyIsSwitch)
    Q_PROPERTY(bool isOn READ isOn NOTIFY notifyIsOn)

public:
    explicit TelldusLiveDevice(TelldusProtocol::ListedDevice listed = {}, QObject *parent = nullptr)
        : QObject(parent)
        , m_listed(std::move(listed))
    {}

    QString name() const { return m_listed.name; }
    int id() const { return m_listed.id; }
    bool isSwitch() const { return m_listed.isSwitch; }
    bool isOn() const { return m_listed.isOn; }

public slots:
    void toggleSwitch()
    {
        m_listed.isOn = !m_listed.isOn;
        emit notifyIsOn();
    }

signals:
    void notifyName();
    void notifyId();
    void notifyIsSwitch();
    void notifyIsOn();

private:
    TelldusProtocol::ListedDevice m_listed;
};
