#pragma once

#include <QObject>
#include <QTimer>
#include <QVariant>

/// One command for a device in the user's surroundings. A subclass knows how to send it once; this
/// class holds what all kinds share and repeats the command ("cycling").
class DeviceActuatorTarget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY notifyName)
    Q_PROPERTY(QString image MEMBER m_image NOTIFY notifyImage)
    Q_PROPERTY(uint cycles MEMBER m_cycles NOTIFY notifyCycles)
    Q_PROPERTY(uint cyclePeriod MEMBER m_cyclePeriod NOTIFY notifyCyclePeriod)
    Q_PROPERTY(uint currentCycle READ currentCycle NOTIFY notifyCurrentCycle)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY notifyActive)
    Q_PROPERTY(int targetId READ targetId WRITE setTargetId NOTIFY notifyTargetId)
    Q_PROPERTY(int sendingDevice MEMBER m_sendingDevice NOTIFY notifySendingDevice)

public:
    /// The kinds of target. The values are stored in the user's settings.
    enum SendingDevice { Eldat, TellstickOffline, TellstickLive, BJControl, IrTrans, ZWave };
    Q_ENUM(SendingDevice)

    static constexpr int NoId = -1;

    explicit DeviceActuatorTarget(QObject *parent = nullptr);
    ~DeviceActuatorTarget() override;

    uint currentCycle() const { return m_currentCycle; }
    int targetId() const { return m_targetId; }
    void setTargetId(int targetId);

    /// Sends the command once, without waiting for the device.
    virtual void single();
    Q_INVOKABLE virtual void load(const QVariant &state);
    Q_INVOKABLE virtual QVariant save(const QVariant &state);

    /// Starts a run, or restarts the one in progress.
    Q_INVOKABLE void actuate();
    Q_INVOKABLE void cancel();
    /// The command line that runs this target from outside the program.
    Q_INVOKABLE QString getCLICommand() const;

signals:
    void notifyName();
    void notifyImage();
    void notifyCycles();
    void notifyCyclePeriod();
    void notifyCurrentCycle();
    void notifyActive();
    void notifyTargetId();
    void notifySendingDevice();

    /// Accompanies every send of a run (`end` false), and its regular end (`end` true).
    void cycled(bool end);
    void cancelled();

protected:
    DeviceActuatorTarget(SendingDevice kind, QObject *parent);

private:
    void nextCycle();
    void setCurrentCycle(uint cycle);

    QString m_name;
    QString m_image;
    uint m_cycles = 1;
    uint m_cyclePeriod = 500;
    uint m_currentCycle = 1;
    bool m_active = true;
    int m_targetId = NoId;
    int m_sendingDevice;
    QTimer m_cycleTimer{this};
};
