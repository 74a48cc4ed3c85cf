#include "core/engine.h"
#include "core/imageprovider.h"

#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QTemporaryDir>
#include <QTest>

class ImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void servedSize_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("size");

        QTest::newRow("default") << "sleep.svg" << QSize(256, 256);
        QTest::newRow("given") << "sleep.svg;50x50" << QSize(50, 50);
        QTest::newRow("one number") << "sleep.svg;64" << QSize(256, 256);
        QTest::newRow("three numbers") << "sleep.svg;64x32x8" << QSize(256, 256);
        QTest::newRow("no number") << "sleep.svg;axb" << QSize(0, 0);
        QTest::newRow("bitmap is not enlarged") << "32x32.png" << QSize(32, 32);
        QTest::newRow("bitmap is reduced") << "32x32.png;16x16" << QSize(16, 16);
        QTest::newRow("unknown") << "nothing.svg" << QSize(0, 0);
        QTest::newRow("not listed") << "logo/32x32.png" << QSize(0, 0);
    }

    void servedSize()
    {
        QFETCH(QString, id);
        QQmlEngine engine;
        setApplicationEngine(&engine);

        ImageEnumerator pictures;
        ImageEnumerator logos;
        pictures.setPath("://gfx");
        logos.setPath("://gfx/logo");
        ImageProvider provider;
        provider.setPrefix("gfx");
        provider.addEnumerator(&pictures);
        provider.addEnumerator(&logos);

        auto *served = static_cast<QQuickImageProvider *>(engine.imageProvider("gfx"));
        QVERIFY(served);
        QTEST(served->requestPixmap(id, nullptr, {10, 10}).size(), "size");
    }

    void firstEnumeratorWins()
    {
        QTemporaryDir folder;
        for (const char *name : {"sleep.svg", "a.png"})
            QFile(folder.filePath(name)).open(QIODevice::WriteOnly);

        auto own = std::make_unique<ImageEnumerator>();
        ImageEnumerator builtIn;
        own->setPath(folder.path());
        builtIn.setPath("://gfx");
        auto listed = own->images();
        QCOMPARE(listed.count(&listed), 2);
        QCOMPARE(listed.at(&listed, 0)->name(), "a.png");

        ImageProvider provider;
        provider.addEnumerator(own.get());
        provider.addEnumerator(&builtIn);
        QCOMPARE(provider.getImage("sleep.svg")->path(), folder.filePath("sleep.svg"));
        own.reset();
        QCOMPARE(provider.getImage("sleep.svg")->path(), "://gfx/sleep.svg");
    }

    void engineNeverKeepsADeadProvider()
    {
        QQmlEngine engine;
        setApplicationEngine(&engine);
        {
            ImageProvider provider;
            provider.setPrefix("old");
            provider.setPrefix("gfx");
            QCOMPARE(provider.uri("a.svg", 64, 32), "image://gfx/a.svg;64x32");
        }
        QVERIFY(!engine.imageProvider("old"));
        QVERIFY(!engine.imageProvider("gfx"));
    }
};

QTEST_MAIN(ImagesTest)
#include "tst_images.moc"
