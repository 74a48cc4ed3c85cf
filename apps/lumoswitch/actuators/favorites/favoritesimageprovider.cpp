#include "actuators/favorites/favoritesimageprovider.h"

#include "actuators/favorites/favoritesfolder.h"
#include "core/files.h"

#include <QIcon>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr int defaultSize = 256;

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
    // A desktop without an icon theme must not leave an empty cell to scan.
    return pixmap.isNull() ? QIcon(":/gfx/iconmonstr-computer-8.svg").pixmap(iconSize) : pixmap;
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
            return draw(entry.icon, size > 0 ? size : defaultSize);
    }
    return {};
}
