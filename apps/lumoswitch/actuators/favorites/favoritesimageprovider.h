#pragma once

#include <QQuickImageProvider>

/// Serves "image://favorites/<name>", with or without a ";<width>x<height>": the icon of the
/// favourite of that name. It belongs to no explorer, for any button may be removed.
class FavoritesImageProvider : public QQuickImageProvider
{
public:
    FavoritesImageProvider();

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
