#pragma once

#include "environment/zwave/zcbcommand.h"
#include "environment/zwave/zcbdeviceproperties.h"
#include "input/serialport.h"

#include <QObject>
#include <QQueue>
#include <QStringList>
#include <QTimer>

class ZCBWorker;

/// The driver of the HouseMate Z-Wave controller box on a USB serial port. Commands are queued and
/// run one at a time on a worker thread; all else, the queue included, stays on the GUI thread.
class ZCBDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList knownDevices READ knownDevices NOTIFY notifyKnownDevices)
    Q_PROPERTY(bool seeking READ isSeeking NOTIFY notifySeeking)
    Q_PROPERTY(bool connected READ isConnected NOTIFY notifyConnected)
    Q_PROPERTY(bool controllCommandInProgress READ isControlling NOTIFY notifyControl)

public:
    explicit ZCBDevice(QObject *parent = nullptr);
    ~ZCBDevice() override;

    /// "any", the ports on which a box answered, and a wanted port without one, marked "(*)".
    QStringList knownDevices() const { return m_knownDevices; }
    bool isSeeking() const { return m_seeking; }
    bool isConnected() const { return m_connected; }
    /// Whether a command other than a Send is running.
    bool isControlling() const { return m_controlling; }

    /// Asks every virtual serial port whether it is a box.
    Q_INVOKABLE void findDevices();
    /// Connects to the box found on that port, or to the first one for "any".
    Q_INVOKABLE void load(const QString &target);
    Q_INVOKABLE void close();

    Q_INVOKABLE void sendSignal(int targetSet, bool turnOn, bool useAssociation);
    /// `onLost` is called if the signal cannot be got to the box.
    void sendSignal(int targetSet, bool turnOn, bool useAssociation, std::function<void()> onLost);
    Q_INVOKABLE void addDevice(int targetGroup);
    Q_INVOKABLE void removeDevice(int targetGroup);
    Q_INVOKABLE void includeStick();
    Q_INVOKABLE void excludeStick();
    Q_INVOKABLE void wakeupCommand();

signals:
    void notifyKnownDevices();
    void notifySeeking();
    void notifyConnected();
    void notifyControl();

    /// The entry of knownDevices that load() has settled on.
    void loaded(int loadedIndex);
    void discoveryProgress(int remaining);
    /// A ZCBCommandType and a ZCBStatusCode.
    void commandResult(int commandId, int statusCode);
    void connectionMade(QString port, QString deviceId);
    void connectionClosed();
    /// Milliseconds until the running command's time-out, or -1.
    void timeRemaining(int remainingTime);
    /// The box has added a device to the group, which may now want a target.
    void tryToAddDevice(int targetGroup);

private:
    void enqueue(const ZCBCommand &command);
    void processCommand();
    void finishCommand();
    void clearQueue();
    void countDown();
    void connectionTimeout();

    void workerError(int errorCode);
    void connectionTestResult(bool succesfull, const QString &id);
    void connectionSuccesfull(bool succesfull, const QString &id);
    void addDeviceResult(const QString &result);
    void commandSendResult(const QString &result);

    ZCBCommandType currentType() const;
    void report(ZCBStatusCode status);
    void closePort();
    int listEntry(const QString &entry);

    SerialPort m_port;
    QList<ZCBDeviceProperties *> m_foundBoxes;
    QStringList m_knownDevices;
    /// The port of the box in use. It outlives a failure, so that the box can be picked up again.
    QString m_chosenPort;
    bool m_seeking = false;
    bool m_connected = false;
    bool m_controlling = false;

    QQueue<ZCBCommand> m_queue;
    ZCBWorker *m_worker = nullptr;
    int m_elapsed = 0;
    bool m_timedOut = false;
    QTimer m_countdown{this};
    QTimer m_awake{this};
};
