#include "environment/telldus/tokenprotection.h"

#include "core/log.h"
#include "platform/data_protection.h"

namespace {

constexpr QLatin1String marker("protected:", 10);

} // namespace

QString TokenProtection::protect(const QString &token)
{
    if (token.isEmpty() || token.startsWith(marker))
        return token;
    const auto data = platform::protectData(token.toStdString());
    if (!data) {
        LOG_ERROR("The token cannot be stored: (%i) %s", data.error().code,
                  data.error().text.c_str());
        return {};
    }
    return marker + QString::fromLatin1(QByteArray::fromStdString(*data).toBase64());
}

QString TokenProtection::unprotect(const QString &stored)
{
    if (!stored.startsWith(marker))
        return stored;
    const QByteArray data = QByteArray::fromBase64(stored.mid(marker.size()).toLatin1());
    const auto token = platform::unprotectData(data.toStdString());
    if (!token) {
        LOG_ERROR("The stored token cannot be read: (%i) %s", token.error().code,
                  token.error().text.c_str());
        return {};
    }
    return QString::fromStdString(*token);
}
