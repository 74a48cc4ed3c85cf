#pragma once

#include <QObject>

/// A Z-Wave controller box that has answered on a port.
class ZCBDeviceProperties : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString port MEMBER m_port NOTIFY notifyPort)
    Q_PROPERTY(QString id MEMBER m_id NOTIFY notifyId)

public:
    explicit ZCBDeviceProperties(QString port = {}, QString id = {}, QObject *parent = nullptr)
        : QObject(parent)
        , m_port(std::move(port))
        , m_id(std::move(id))
    {}

    QString port() const { return m_port; }

signals:
    void notifyPort();
    void notifyId();

private:
    QString m_port;
    QString m_id;
};
