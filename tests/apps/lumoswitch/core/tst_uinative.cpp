#include "core/uinative.h"
#include "support/freshhome.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class UINativeTest : public QObject
{
    Q_OBJECT

private slots:
    void scalesToTheScreen()
    {
        const FreshHome home;
        const UINative ui;
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 600));

        QCOMPARE(ui.scaleX(500), 250);
        QCOMPARE(ui.scaleY(500), 333);
        QCOMPARE(ui.scaleX(5), 3);
        QCOMPARE(ui.scaleX(-5), -2); // halves go up
        QCOMPARE(ui.unscaleX(250), 500);
        QCOMPARE(ui.unscaleY(333), 499.5);
        QCOMPARE(ui.splashFont().pixelSize(), 27);
    }

    void parvelEditionUsesTheFontItCarries()
    {
        FreshHome home;
        QCOMPARE(UINative().widgetLabelFont().family(), "Calibri");

        home.useParvelEdition();
        const QFont font = UINative().widgetLabelFont();
        QVERIFY(font.family() != "Courier");
        QCOMPARE(QFontInfo(font).family(), font.family());
        for (const QChar letter : QString("åäöüßéèçœ"))
            QVERIFY(QFontMetrics(font).inFont(letter));
    }
};

QTEST_MAIN(UINativeTest)
#include "tst_uinative.moc"
