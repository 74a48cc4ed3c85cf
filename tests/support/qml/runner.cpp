// Runs one Qt Quick Test file beside the program's real documents, in the same engine.

#include "core/app/rendering.h"
#include "core/app/runtime.h"
#include "core/app/translations.h"
#include "core/app/types.h"
#include "core/engine.h"
#include "core/system.h"
#include "support/desktop/files.h"
#include "support/qml/desktopsteps.h"
#include "support/qml/drivenclock.h"

#include <QApplication>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <optional>

namespace {

/// The folder tst_x.files beside tst_x.qml holds the user's files at the start.
void seedProductFolder()
{
    const QStringList arguments = QCoreApplication::arguments();
    const QDir seeds(arguments.value(arguments.indexOf("-input") + 1).chopped(3) + "files");
    QDirIterator files(seeds.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        desktop::putFile(System::pathInDirectory(seeds.relativeFilePath(file)),
                         desktop::contentOf(file));
    }
}

/// As in the program, the documents end before their engine does; the test's own items use them
/// to the last.
void deleteAfterTheTest(QObject *main)
{
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (const auto *view = qobject_cast<QQuickView *>(window))
            QObject::connect(view, &QObject::destroyed, main, [main] { delete main; });
    }
}

} // namespace

class Setup : public QObject
{
    Q_OBJECT

public:
    bool hasWarned() const { return m_hasWarned; }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        connect(engine, &QQmlEngine::warnings, this, &Setup::failOnWarnings);

        seedProductFolder();
        m_translations.emplace(); // in the language that the seeded files choose, as in the program
        setApplicationEngine(engine);
        QQmlComponent component(engine, QUrl("qrc:///qml/Main.qml"));
        QObject *main = component.create();
        if (!main)
            qFatal("%s", qUtf8Printable(component.errorString()));
        connect(engine, &QQmlEngine::quit, main, [main] { deleteAfterTheTest(main); });
        QMetaObject::invokeMethod(main, "startSwitch"); // without waiting for the splash screen

        QQmlContext *globals = engine->rootContext();
        globals->setContextProperty("clock", &m_clock);
        globals->setContextProperty("desktop", &m_desktop);
        publishIds(main, globals);
    }

    void cleanupTestCase() { m_clock.thaw(); }

private:
    /// Makes the ids of the two root documents the test's globals too.
    static void publishIds(QObject *main, QQmlContext *globals)
    {
        const QObjectList objects = QObjectList{main} + main->findChildren<QObject *>();
        QSet<const QQmlContext *> documents;
        for (const QObject *object : objects) {
            const QQmlContext *context = qmlContext(object);
            const QString file = context ? context->baseUrl().fileName() : QString();
            if (file == "Main.qml" || file == "Switch.qml")
                documents.insert(context);
        }
        for (const QQmlContext *document : documents) {
            for (QObject *object : objects) {
                if (const QString id = document->nameForObject(object); !id.isEmpty())
                    globals->setContextProperty(id, object);
            }
        }
    }

    void failOnWarnings(const QList<QQmlError> &warnings)
    {
        m_hasWarned = true;
        if (QTest::currentTestFunction())
            QTest::qFail(qUtf8Printable(warnings.first().toString()), __FILE__, __LINE__);
    }

    std::optional<Translations> m_translations;
    DrivenClock m_clock;
    DesktopSteps m_desktop;
    bool m_hasWarned = false;
};

int main(int argc, char *argv[])
{
    Runtime runtime;
    runtime.start();
    QApplication application(argc, argv);
    setUpRendering();
    registerTypes();

    Setup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "qml", nullptr, &setup);
    if (setup.hasWarned())
        qCritical("The documents printed a warning.");
    return failures + setup.hasWarned();
}

#include "runner.moc"
