// The object finder on the real accessibility bus.

#include "actuators/pointer/objectfinder.h"
#include "support/desktop/steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include <csignal>

using namespace desktop;

namespace {

QList<QPoint> clickPoints()
{
    QList<QPoint> points;
    ObjectFinder finder;
    QObject::connect(&finder, &ObjectFinder::addRect,
                     [&](QRect, QPoint point) { points.prepend(point); });
    finder.run();
    return points;
}

/// The names of this program's widgets that the click points hit, without repetition.
QStringList widgetsHit()
{
    QStringList names;
    for (const QPoint &point : clickPoints()) {
        const QWidget *widget = QApplication::widgetAt(point);
        while (widget && widget->accessibleName().isEmpty())
            widget = widget->parentWidget();
        names.append(widget ? widget->accessibleName() : "nothing");
    }
    names.removeDuplicates();
    return names;
}

bool searchFails()
{
    ObjectFinder finder;
    const QSignalSpy errors(&finder, &ObjectFinder::objectFindError);
    finder.run();
    return errors.size() == 1;
}

} // namespace

class ElementSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatCanBeClickedAndSeen()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        const auto add = [&](const char *name, auto *widget) {
            widget->setAccessibleName(name);
            layout->addWidget(widget);
            return widget;
        };
        add("menu", new QMenuBar)->addMenu("File")->addAction("Closed");
        add("button", new QPushButton);
        add("check box", new QCheckBox("Check"));
        add("radio button", new QRadioButton("Radio"));
        add("slider", new QSlider(Qt::Horizontal));
        add("spinner", new QSpinBox);
        add("edit", new QLineEdit);
        add("tab", new QTabBar)->addTab("Tab");
        add("list", new QListWidget)->addItem("Item");
        add("label", new QLabel("Label"));
        add("disabled", new QPushButton)->setEnabled(false);
        add("hidden", new QPushButton)->hide();

        auto *page = new QWidget;
        page->resize(50, 500);
        (new QPushButton(page))->move(0, 70);
        auto *area = add("scrolled away", new QScrollArea);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setFixedHeight(50);
        area->setWidget(page);
        add("below the scroll area", new QLabel)->setFixedHeight(100);
        window.show();

        AWAIT_EQUAL(widgetsHit(), QStringList({"menu", "button", "check box", "radio button",
                                               "slider", "spinner", "edit", "tab", "list"}));
    }

    void onlyTheProgramInFrontCanHoldTheSearchUp()
    {
        Editor editor;
        const QList<QPoint> controls{editor.element("Text").rect().center(),
                                     editor.element("Yes").rect().center(),
                                     editor.element("No").rect().center()};
        AWAIT_EQUAL(clickPoints(), controls);

        kill(pid_t(editor.pid()), SIGSTOP);
        QVERIFY(searchFails());

        QPushButton other;
        other.setAccessibleName("other");
        other.move(700, 500);
        other.show();
        other.activateWindow();
        AWAIT_EQUAL(widgetsHit(), QStringList("other"));
    }

    void withoutABusTheSearchFails()
    {
        const QByteArray sessionBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        for (const char *address : {"unix:path=/nonexistent", "nonsense"}) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", address);
            QVERIFY(searchFails());
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus);
    }
};

QTEST_MAIN(ElementSearchTest)
#include "tst_elementsearch.moc"
