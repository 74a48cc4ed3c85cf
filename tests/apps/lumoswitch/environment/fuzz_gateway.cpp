#include "environment/telldus/telldusprotocol.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace TelldusProtocol;
    const QByteArray answer(reinterpret_cast<const char *>(data), int(size));

    parseAnnouncement(answer);
    if (const auto devices = parseDeviceList(QJsonDocument::fromJson(answer).object())) {
        for (const ListedDevice &device : *devices)
            commandPath(TurnOn, device.id);
    }

    const QString token = "s3cret";
    if (withoutTokens(QString(answer).insert(answer.size() / 2, token), {token}).contains(token))
        std::abort();
    return 0;
}
