#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

/// What IrTrans transmitters and their server say and understand, free of any input and output.
namespace IrTransProtocol {

/// For TCP and UDP, at both ends.
constexpr int port = 21000;

constexpr char listDevicesLine[] = "Agetdevices\r";
constexpr char learnLine[] = "Alearn\r";

struct Transmitter
{
    QString mac;
    QString addres;
};

struct DeviceList
{
    QVector<Transmitter> transmitters;
    const char *error = nullptr; ///< why the text is no device list
};

QByteArray searchPacket();
/// The MAC address in a transmitter's answer to the search; nothing for any other datagram.
std::optional<QString> parseSearchAnswer(const QByteArray &datagram);

DeviceList parseDeviceList(const QString &line);

/// The index of the first carriage return or line feed, or -1.
int indexOfLineEnd(const QByteArray &data);
QString sendLine(const QString &code);

/// Picks the code out of the answer to learnLine, in whatever pieces that arrives.
class LearntCodeReader
{
public:
    /// The word after "LEARN", once its line is complete.
    std::optional<QString> feed(const QString &text);

private:
    QString m_line;
};

} // namespace IrTransProtocol
