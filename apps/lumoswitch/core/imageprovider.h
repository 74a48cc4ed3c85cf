#pragma once

#include "core/imageenumerator.h"

#include <QObject>
#include <QPointer>
#include <QSize>

/// Serves the pictures of its enumerators as "image://<prefix>/<name>", or with
/// ";<width>x<height>" after the name for another size than the default.
class ImageProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY notifyPrefix)
    Q_PROPERTY(QSize defaultSize READ defaultSize WRITE setDefaultSize NOTIFY notifyDefaultSize)

public:
    explicit ImageProvider(QObject *parent = nullptr);
    ~ImageProvider() override;

    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &prefix);

    QSize defaultSize() const { return m_defaultSize; }
    void setDefaultSize(const QSize &size);

    Q_INVOKABLE QString uri(const QString &id) const;
    Q_INVOKABLE QString uri(const QString &id, uint width, uint height) const;

    /// Of two pictures with one name, that of the enumerator added first is served.
    Q_INVOKABLE void addEnumerator(ImageEnumerator *e);
    Q_INVOKABLE ImageSpec *getImage(const QString &id) const;

signals:
    void notifyPrefix();
    void notifyDefaultSize();

private:
    class Quick;

    void unregister();

    QString m_prefix;
    QSize m_defaultSize{256, 256};
    QList<QPointer<ImageEnumerator>> m_enumerators;
};
