// An ordinary program for lumoswitch to operate: a text editor with two buttons. It reports what
// happens to it on standard output, one JSON array [kind, detail] a line.

#include <QApplication>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include <cstdio>

namespace {

void report(const QString &kind, const QString &detail)
{
    puts(QJsonDocument(QJsonArray{kind, detail}).toJson(QJsonDocument::Compact).constData());
    fflush(stdout);
}

QString nameOf(const QEvent *event)
{
    if (const auto *key = dynamic_cast<const QKeyEvent *>(event))
        return key->key() == Qt::Key_Control ? "Control" : QKeySequence(key->key()).toString();
    switch (static_cast<const QMouseEvent *>(event)->button()) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    default:
        return "middle";
    }
}

class InputReporter : public QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            report("event", "press " + nameOf(event));
            break;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
            report("event", "release " + nameOf(event));
            break;
        case QEvent::MouseButtonDblClick:
            report("event", "double " + nameOf(event));
            break;
        case QEvent::Wheel:
            report("event", static_cast<QWheelEvent *>(event)->angleDelta().y() > 0 ? "wheel up"
                                                                                    : "wheel down");
            break;
        case QEvent::FocusIn:
            report("focus", "in");
            break;
        case QEvent::FocusOut:
            report("focus", "out");
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle("Editor");
    auto *layout = new QGridLayout(&window);
    auto *editor = new QPlainTextEdit;
    editor->setAccessibleName("Text");
    layout->addWidget(editor, 0, 0, 1, 2);
    QObject::connect(editor, &QPlainTextEdit::textChanged,
                     [editor] { report("text", editor->toPlainText()); });
    for (const QString name : {"Yes", "No"}) {
        auto *button = new QPushButton(name);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked,
                         [name] { report("event", "click " + name); });
    }
    window.setGeometry(40, 60, 500, 300);
    window.show();

    InputReporter reporter;
    window.windowHandle()->installEventFilter(&reporter);
    return QApplication::exec();
}
