#pragma once

#include "environment/targets/deviceactuatortarget.h"

/// Runs one command of the BJ Control program through its tool PerseoCmd.exe.
class BJDeviceActuatorTarget : public DeviceActuatorTarget
{
    Q_OBJECT
    Q_PROPERTY(QString command READ command WRITE setCommand NOTIFY notifyCommand)
    Q_PROPERTY(QString perseoPath MEMBER m_perseoPath NOTIFY notifyPerseoPath)
    Q_PROPERTY(bool hasValidCommand READ hasValidCommand NOTIFY notifyHasValidCommand)

public:
    explicit BJDeviceActuatorTarget(QObject *parent = nullptr);

    QString command() const { return m_command; }
    /// Takes "PerseoCmd.exe -p" with two or three numbers, or "NOTSET"; refuses all else.
    void setCommand(const QString &command);
    /// Whether the text last offered to setCommand() was taken.
    bool hasValidCommand() const { return m_hasValidCommand; }

    void single() override;
    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifyCommand();
    void notifyPerseoPath();
    void notifyHasValidCommand();

private:
    QString m_command;
    QString m_perseoPath; ///< in double quotes, as the settings hold it
    bool m_hasValidCommand = true;
};
