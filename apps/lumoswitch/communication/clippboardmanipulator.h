#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>

/// Keeps the user's clipboard aside while the program copies something through it.
class ClippboardManipulator : public QObject
{
    Q_OBJECT

public:
    explicit ClippboardManipulator(QObject *parent = nullptr);
    ~ClippboardManipulator() override;

    /// Keeps the clipboard's text, URLs and image, and empties it.
    Q_INVOKABLE void storeClipBoard();
    /// Whether a text has been copied since.
    Q_INVOKABLE bool hasSelection() const;
    /// Returns the clipboard's text, and puts back what was kept.
    Q_INVOKABLE QString getSelection();

private:
    QString m_text;
    QList<QUrl> m_urls;
    QVariant m_image;
};
