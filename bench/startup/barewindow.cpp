// The floor of start-up time and memory: a Qt Quick window with one control.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick.Controls 2.15
        ApplicationWindow {
            width: 900; height: 600; visible: true; title: "Bare"
            Button { text: "Ready" }
        })");
    return QGuiApplication::exec();
}
