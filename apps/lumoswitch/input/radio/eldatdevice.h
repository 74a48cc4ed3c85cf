#pragma once

#include "input/radio/regainschedule.h"
#include "input/usbdevicediscoverer.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class EldatDeviceOpener;
class EldatDeviceReader;
class LogHold;
class SerialPort;

/// The Easywave radio transceiver on its USB serial port.
class EldatDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString port READ port NOTIFY notifyConnected)
    Q_PROPERTY(bool connected READ isConnected NOTIFY notifyConnected)
    Q_PROPERTY(QStringList foundDevicePorts READ foundDevicePorts NOTIFY notifyFoundDevices)
    Q_PROPERTY(QString serial READ serial NOTIFY notifyConnected)
    Q_PROPERTY(QString revision READ revision NOTIFY notifyConnected)
    Q_PROPERTY(QString name READ name NOTIFY notifyConnected)
    Q_PROPERTY(QString manufacturer READ manufacturer NOTIFY notifyConnected)
    Q_PROPERTY(int positions READ positions NOTIFY notifyPositions)

public:
    enum Status { StatusInProgress, StatusResolved, StatusClosed, StatusError };
    Q_ENUM(Status)

    /// One line to or from the transceiver.
    struct Message
    {
        enum Type { Id, GetPositions, ReadPosition, Transmit, Received, Ok, Error };

        Type type = Error;
        quint8 position = 0; ///< a transmit position, or how many there are
        char key = 0;        ///< 'A' to 'D'
        quint32 value = 0;   ///< of a telegram: the sender's serial number
        quint16 id1 = 0;
        quint16 id2 = 0;
        quint16 id3 = 0;
        int time = -1; ///< when it was read, in milliseconds since midnight
    };

    class Protocol;

    /// A receiver that was lost is looked for every `regainInterval`, as often as a lost
    /// microphone.
    explicit EldatDevice(QObject *parent = nullptr,
                         std::chrono::milliseconds replyTimeout = std::chrono::seconds(2),
                         std::chrono::milliseconds regainInterval = std::chrono::seconds(2));
    ~EldatDevice() override;

    QString port() const;
    bool isConnected() const { return m_port != nullptr; }
    QStringList foundDevicePorts() const { return m_foundDevicePorts; }
    QString serial() const { return m_identity.serial; }
    QString revision() const { return m_revision; }
    QString name() const { return m_identity.friendlyName; }
    QString manufacturer() const { return m_identity.manufacturer; }
    int positions() const { return m_positions; }

    Q_INVOKABLE void findDevices();
    /// Begins to open a receiver found: `target` is a port's name, or any other text for the first
    /// one. False when it cannot begin; the outcome comes as a status().
    Q_INVOKABLE bool openDevice(const QString &target);
    /// Also gives up regaining a receiver that was lost.
    Q_INVOKABLE void close();
    Q_INVOKABLE bool resolve() { return false; }
    /// The target's place among the receivers found, or -1.
    Q_INVOKABLE int getDeviceIndex(const QString &target) const;
    /// The target's place in `foundDevicePorts`, where a port that was not found is added as
    /// "name(*)".
    Q_INVOKABLE int getNameIndex(const QString &target);

    /// Takes the oldest line received, without waiting. The first call starts the receiving.
    bool read(Message &message);
    /// Sends a command and replaces it with its reply.
    Message::Type request(Message &message, int burst = 1);
    /// Sends a command `burst` times. The replies arrive through read().
    void write(const Message &message, int burst);

signals:
    void status(uint status, const QString &message);
    void notifyConnected();
    void notifyFoundDevices();
    void notifyPositions();

private slots:
    void onReaderError();

private:
    using Outcome = RegainSchedule::Outcome;

    void findDevices(const QVector<UsbDeviceDiscoverer::Device> &found);
    /// Opens the target of the latest openDevice().
    bool openDevice();
    void closePort();
    void onOpened();
    void adopt(std::unique_ptr<SerialPort> port);
    bool readPositions(const std::optional<Message> &reply);
    void regain();
    /// Records how an opening or search ended. Whether the user is told.
    bool tells(Outcome outcome);
    bool refuse(Outcome outcome, std::initializer_list<QString> reasons);

    const std::chrono::milliseconds m_replyTimeout;
    /// The lines of a try to regain the receiver whose outcome may be no news, until it is known.
    /// What the user asks for is always told.
    std::shared_ptr<LogHold> m_heldLog;
    std::unique_ptr<EldatDeviceOpener> m_opener; ///< while a receiver is being identified
    UsbDeviceDiscoverer::Device m_candidate;     ///< the one that is
    std::unique_ptr<SerialPort> m_port;
    std::unique_ptr<EldatDeviceReader> m_reader; ///< exists while the port does
    QString m_target;                            ///< of the latest openDevice()
    bool m_regaining = false; ///< since the port failed, until a receiver opens or close()
    QTimer m_regainTimer;
    RegainSchedule m_regainSchedule;
    QStringList m_foundDevicePorts;
    QVector<UsbDeviceDiscoverer::Device> m_found;
    UsbDeviceDiscoverer::Device m_identity;
    QString m_revision;
    int m_positions = 99;
};
