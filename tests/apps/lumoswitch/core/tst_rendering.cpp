#include "core/app/rendering.h"

#include <QTest>

class RenderingTest : public QObject
{
    Q_OBJECT

private slots:
    void openGlFromTwoOnDrawsTheWindows_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("draws");
        QTest::newRow("Mesa") << QByteArray("4.5 (Compatibility Profile) Mesa 22.3.6") << true;
        QTest::newRow("two") << QByteArray("2.0.0 Build 8.15.10.2302") << true;
        QTest::newRow("embedded") << QByteArray("OpenGL ES 3.0 (ANGLE 2.1.0)") << true;
        QTest::newRow("basic driver") << QByteArray("1.1.0") << false;
        QTest::newRow("one, then a driver version") << QByteArray("1.4 Mesa 22.3.6") << false;
        QTest::newRow("embedded one") << QByteArray("OpenGL ES-CM 1.1") << false;
        QTest::newRow("none") << QByteArray() << false;
        QTest::newRow("no number") << QByteArray("unknown") << false;
    }

    void openGlFromTwoOnDrawsTheWindows()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, draws);
        QCOMPARE(drawsWithOpenGl(version), draws);
    }
};

QTEST_APPLESS_MAIN(RenderingTest)
#include "tst_rendering.moc"
