#include "actuators/favorites/favoritesimageprovider.h"

#include "actuators/favorites/favoritesfolder.h"
#include "core/files.h"

#include <QIcon>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr int defaultSize = 256;
constexpr int largestSize = 1024;

/// For a desktop without an icon theme. The white ground keeps it visible in dark colours.
QPixmap plainIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    QIcon(":/gfx/iconmonstr-computer-8.svg").paint(&painter, pixmap.rect());
    return pixmap;
}

QPixmap draw(const platform::FileIcon &icon, int iconSize)
{
    if (!icon.pixels.empty()) {
        const auto *bytes = reinterpret_cast<const uchar *>(icon.pixels.data());
        return QPixmap::fromImage(
            QImage(bytes, icon.width, icon.height, QImage::Format_ARGB32).copy());
    }

    QPixmap pixmap = icon.file.empty() ? QPixmap() : QIcon(toQString(icon.file)).pixmap(iconSize);
    for (const std::string &name : icon.themeNames) {
        if (pixmap.isNull())
            pixmap = QIcon::fromTheme(QString::fromStdString(name)).pixmap(iconSize);
    }
    return pixmap.isNull() ? plainIcon(iconSize) : pixmap;
}

} // namespace

FavoritesImageProvider::FavoritesImageProvider()
    : QQuickImageProvider(Pixmap)
{}

QPixmap FavoritesImageProvider::requestPixmap(const QString &id, QSize *, const QSize &)
{
    static const QRegularExpression sizeSuffix(";([0-9]+)x[0-9]+$");
    const int size = sizeSuffix.match(id).captured(1).toInt();
    const QString name = QString(id).remove(sizeSuffix);
    // The name has been through a URL, which encodes some of its characters.
    const QString decoded = QUrl::fromPercentEncoding(name.toUtf8());

    const auto folder = FavoritesFolder::shared();
    for (const FavoritesFolder::Entry &entry : folder->entries()) {
        if (entry.name == name || entry.name == decoded)
            return draw(entry.icon, size > 0 ? std::min(size, largestSize) : defaultSize);
    }
    return {};
}
