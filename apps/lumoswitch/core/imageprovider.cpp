#include "core/imageprovider.h"

#include "core/engine.h"
#include "core/log.h"
#include "core/property.h"

#include <QIcon>
#include <QQmlEngine>
#include <QQuickImageProvider>

/// The provider as the engine sees and owns it.
class ImageProvider::Quick : public QQuickImageProvider
{
public:
    explicit Quick(const ImageProvider &provider)
        : QQuickImageProvider(Pixmap)
        , m_provider(provider)
    {
        LOG_DEBUG("");
    }

    ~Quick() override { LOG_DEBUG(""); }

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &) override
    {
        const ImageSpec *image = m_provider.getImage(id.section(';', 0, 0));
        if (!image)
            return {};

        const QStringList extent = id.section(';', 1, 1).split('x');
        QPixmap pixmap =
            QIcon(image->path())
                .pixmap(extent.size() == 2 ? QSize(extent[0].toInt(), extent[1].toInt())
                                           : m_provider.defaultSize());
        if (size)
            *size = pixmap.size();
        return pixmap;
    }

private:
    const ImageProvider &m_provider;
};

ImageProvider::ImageProvider(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
}

ImageProvider::~ImageProvider()
{
    LOG_DEBUG("");
    unregister();
}

void ImageProvider::setPrefix(const QString &prefix)
{
    unregister();
    m_prefix = prefix;
    if (QQmlEngine *engine = applicationEngine()) {
        engine->removeImageProvider(prefix);
        engine->addImageProvider(prefix, new Quick(*this));
    }
    emit notifyPrefix();
}

void ImageProvider::setDefaultSize(const QSize &size)
{
    store(this, m_defaultSize, size, &ImageProvider::notifyDefaultSize);
}

QString ImageProvider::uri(const QString &id) const
{
    return QStringLiteral("image://%1/%2").arg(m_prefix, id);
}

QString ImageProvider::uri(const QString &id, uint width, uint height) const
{
    return uri(id) + QString::asprintf(";%ux%u", width, height);
}

void ImageProvider::addEnumerator(ImageEnumerator *e)
{
    m_enumerators << e;
}

ImageSpec *ImageProvider::getImage(const QString &id) const
{
    for (const auto &enumerator : m_enumerators) {
        if (ImageSpec *image = enumerator ? enumerator->getImage(id) : nullptr)
            return image;
    }
    return nullptr;
}

void ImageProvider::unregister()
{
    if (QQmlEngine *engine = applicationEngine(); engine && !m_prefix.isEmpty())
        engine->removeImageProvider(m_prefix);
}
