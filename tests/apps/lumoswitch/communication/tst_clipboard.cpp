#include "communication/clippboardmanipulator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

class ClipboardTest : public QObject
{
    Q_OBJECT

    QClipboard *const m_clipboard = QGuiApplication::clipboard();
    ClippboardManipulator m_manipulator;

    QString capture(const QString &line)
    {
        m_manipulator.storeClipBoard();
        if (!line.isEmpty())
            m_clipboard->setText(line);
        return m_manipulator.getSelection();
    }

private slots:
    void eachCaptureBringsBackOnlyWhatItFound()
    {
        const QList<QUrl> files{QUrl("file:///one.txt"), QUrl("file:///two.txt")};
        auto *content = new QMimeData;
        content->setUrls(files);
        content->setText("one and two");
        m_clipboard->setMimeData(content);
        QCOMPARE(capture("line"), "line");
        QCOMPARE(m_clipboard->mimeData()->urls(), files);
        QCOMPARE(m_clipboard->text(), "one and two");

        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        m_clipboard->setImage(image);
        QCOMPARE(capture("line"), "line");
        QCOMPARE(m_clipboard->image(), image);
        QVERIFY(!m_clipboard->mimeData()->hasText());

        m_clipboard->clear();
        QCOMPARE(capture("line"), "line");
        QCOMPARE(m_clipboard->mimeData()->formats(), QStringList());
    }

    void theOldTextIsNotTakenForTheLine()
    {
        m_clipboard->setText("old");
        QCOMPARE(capture({}), "");
        QCOMPARE(m_clipboard->text(), "old");
    }
};

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
