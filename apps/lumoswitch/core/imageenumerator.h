#pragma once

#include <QObject>
#include <QQmlListProperty>

/// A built-in picture: its file name and its full resource path.
class ImageSpec : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY notifyName)
    Q_PROPERTY(QString path MEMBER m_path NOTIFY notifyPath)

public:
    using QObject::QObject;
    ImageSpec(QString name, QString path, QObject *parent);

    QString name() const { return m_name; }
    QString path() const { return m_path; }

signals:
    void notifyName();
    void notifyPath();

private:
    QString m_name;
    QString m_path;
};

/// Lists the pictures of a resource folder.
class ImageEnumerator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY notifyPath)
    Q_PROPERTY(QQmlListProperty<ImageSpec> images READ images NOTIFY notifyImages)

public:
    explicit ImageEnumerator(QObject *parent = nullptr);
    ~ImageEnumerator() override;

    QString path() const { return m_path; }
    void setPath(const QString &path);

    QQmlListProperty<ImageSpec> images();

    /// Lists the folder anew. The earlier entries stay alive, for views may still hold them.
    virtual void refresh();

    Q_INVOKABLE ImageSpec *getImage(const QString &id) const;

signals:
    void notifyPath();
    void notifyImages();

private:
    QString m_path;
    QList<ImageSpec *> m_images;
};
