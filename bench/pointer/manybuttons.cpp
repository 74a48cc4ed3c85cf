// A window of 500 buttons to search.

#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    constexpr int columns = 25;
    constexpr int rows = 20;
    constexpr int side = 32;

    QWidget window;
    for (int i = 0; i < columns * rows; ++i) {
        auto *button = new QPushButton(QString::number(i), &window);
        button->setGeometry(i % columns * side, i / columns * side, side, side);
    }
    window.show();
    return QApplication::exec();
}
