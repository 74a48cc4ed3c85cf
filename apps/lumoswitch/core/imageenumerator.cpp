#include "core/imageenumerator.h"

#include "core/log.h"
#include "core/property.h"

#include <QDir>

ImageSpec::ImageSpec(QString name, QString path, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_path(std::move(path))
{}

ImageEnumerator::ImageEnumerator(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
}

ImageEnumerator::~ImageEnumerator()
{
    LOG_DEBUG("");
}

void ImageEnumerator::setPath(const QString &path)
{
    m_path = path;
    refresh();
    emit notifyPath();
}

QQmlListProperty<ImageSpec> ImageEnumerator::images()
{
    return readOnlyList(this, m_images);
}

void ImageEnumerator::refresh()
{
    m_images.clear();
    const QString filter = m_path == "://icons" ? "*.svg" : "*";
    for (const QString &name : QDir(m_path).entryList({filter}, QDir::Files, QDir::Name))
        m_images << new ImageSpec(name, m_path + '/' + name, this);
    emit notifyImages();
}

ImageSpec *ImageEnumerator::getImage(const QString &id) const
{
    for (ImageSpec *image : m_images) {
        if (image->name() == id)
            return image;
    }
    return nullptr;
}
