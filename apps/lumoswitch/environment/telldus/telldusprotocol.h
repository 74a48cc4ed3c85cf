#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

/// What TellStick gateways say and understand, free of any input and output.
namespace TelldusProtocol {

constexpr int discoveryPort = 30303;
constexpr int rawCommandPort = 42314;

/// The settings page's buttons use the same numbers.
enum DeviceCommand { TurnOn = 1, TurnOff = 2, Bell = 4, Learn = 32 };

struct Announcement
{
    QString device;
    QString mac;
};

struct ListedDevice
{
    QString name;
    int id = 0;
    bool isSwitch = false;
    bool isOn = false;
};

/// A receiver of raw 433 MHz commands.
struct Receiver
{
    QString model;     ///< "codeswitch", "selflearning" or "bell"
    int houseCode = 0; ///< of a self-learning switch
    QString keyCode;   ///< the house letter of the other models
    int unitcode = 0;
};

/// Reads the answer to a search, "product:MAC:...".
std::optional<Announcement> parseAnnouncement(const QByteArray &datagram);
std::optional<QVector<ListedDevice>> parseDeviceList(const QJsonObject &answer);

/// The REST request that gives a listed device a command; empty for an unknown command.
QString commandPath(int command, int deviceId);
/// The datagram that has the gateway transmit a command.
QByteArray rawCommand(const Receiver &receiver, int command);

/// A text from or about a gateway, made fit for the log.
QString withoutTokens(QString text, const QStringList &knownTokens);

} // namespace TelldusProtocol
