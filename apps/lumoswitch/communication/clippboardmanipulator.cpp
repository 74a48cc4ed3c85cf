#include "communication/clippboardmanipulator.h"

#include "core/log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

ClippboardManipulator::ClippboardManipulator(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
}

ClippboardManipulator::~ClippboardManipulator()
{
    LOG_DEBUG("");
}

void ClippboardManipulator::storeClipBoard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *content = clipboard->mimeData();
    m_text = content && content->hasText() ? content->text() : QString();
    m_urls = content && content->hasUrls() ? content->urls() : QList<QUrl>();
    m_image = content && content->hasImage() ? content->imageData() : QVariant();
    clipboard->clear();
}

bool ClippboardManipulator::hasSelection() const
{
    const QMimeData *content = QGuiApplication::clipboard()->mimeData();
    return content && content->hasText();
}

QString ClippboardManipulator::getSelection()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    QString selection = clipboard->text();

    auto kept = std::make_unique<QMimeData>();
    if (!m_text.isEmpty())
        kept->setText(m_text);
    if (!m_urls.isEmpty())
        kept->setUrls(m_urls);
    if (m_image.isValid())
        kept->setImageData(m_image);
    if (kept->formats().isEmpty())
        clipboard->clear();
    else
        clipboard->setMimeData(kept.release());
    return selection;
}
