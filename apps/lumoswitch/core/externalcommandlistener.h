#pragma once

#include <QObject>
#include <QSharedMemory>

/// Both ends of the ring in shared memory through which later starts of the program hand button
/// commands to the running instance.
class ExternalCommandListener : public QObject
{
    Q_OBJECT

public:
    /// The actuator number that stands for the button's own function.
    static constexpr int ownFunction = 255;

    explicit ExternalCommandListener(QObject *parent = nullptr);
    ~ExternalCommandListener() override;

    /// Attaches to the ring, creating it when nobody has.
    Q_INVOKABLE bool initialiseMemory();

    Q_INVOKABLE bool writeToMemory(int identifier, int actuator = ownFunction,
                                   const QString &actuatorTarget = {});

    /// Takes the oldest command and announces it. False when there is none.
    Q_INVOKABLE bool checkMemory();

    /// Empties a ring that a killed instance left behind, so that its commands do not run late.
    static void discardStaleCommands();

signals:
    void executeCommand(int btn, int act, const QString &actTarget);

private:
    QSharedMemory m_memory;
};
