#include "environment/telldus/telldusprotocol.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace TelldusProtocol {
namespace {

QString encoded(const QString &text)
{
    return QString::number(text.size(), 16) + ':' + text;
}

QString encoded(int number)
{
    return 'i' + QString::number(number, 16) + 's';
}

} // namespace

std::optional<Announcement> parseAnnouncement(const QByteArray &datagram)
{
    const QStringList parts = QString::fromUtf8(datagram).split(':');
    if (parts.size() < 2)
        return std::nullopt;

    QString mac = parts[1];
    for (int position = mac.size() - 2; position >= 2; position -= 2)
        mac.insert(position, ':');
    return Announcement{parts[0], mac};
}

std::optional<QVector<ListedDevice>> parseDeviceList(const QJsonObject &answer)
{
    if (!answer["device"].isArray())
        return std::nullopt;

    QVector<ListedDevice> devices;
    const QJsonArray entries = answer["device"].toArray();
    for (const QJsonValue &entry : entries) {
        devices.append({entry["name"].toString(), entry["id"].toInt(),
                        entry["methods"].toInt() == (TurnOn | TurnOff),
                        entry["state"].toInt() == TurnOn});
    }
    return devices;
}

QString commandPath(int command, int deviceId)
{
    const auto path = [deviceId](const QString &action) {
        return "/api/device/" + action + "?id=" + QString::number(deviceId);
    };
    switch (command) {
    case TurnOn:
        return path("turnOn");
    case TurnOff:
        return path("turnOff");
    case Bell:
        return path("bell");
    case Learn:
        return path("learn");
    default:
        return {};
    }
}

QByteArray rawCommand(const Receiver &receiver, int command)
{
    const bool selfLearning = receiver.model == "selflearning";
    QString message = "4:sendh8:protocol7:arctech5:model" + encoded(receiver.model);
    message += "5:house" + (selfLearning ? encoded(receiver.houseCode) : "1:" + receiver.keyCode);
    if (selfLearning || receiver.model == "codeswitch")
        message += "4:unit" + encoded(receiver.unitcode);
    message += "6:method" + encoded(command) + 's';
    return message.toUtf8();
}

QString withoutTokens(QString text, const QStringList &knownTokens)
{
    for (const QString &token : knownTokens) {
        if (!token.isEmpty())
            text.replace(token, "***");
    }
    // An answer that is cut short or malformed can hold a token that we have not been told.
    static const QRegularExpression tokenField(R"((token["']?\s*[:=]\s*["']?)[^"'&\s,}]+)",
                                               QRegularExpression::CaseInsensitiveOption);
    return text.replace(tokenField, "\\1***");
}

} // namespace TelldusProtocol
