#include "language.h"
#include "mainview.h"
#include "singleinstance.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QResource>
#include <QTextCodec>

namespace {

const char version[] = "[+25]";
constexpr std::chrono::seconds handOverTimeout(5);

bool readTrayOption()
{
    const QCommandLineOption tray(
        {"t", "tray"},
        QObject::tr("Runs the check in the background and shows an icon in the system tray if an "
                    "update is found. Otherwise, the program will be closed."));
    QCommandLineParser parser;
    parser.addOption(tray);
    parser.process(QCoreApplication::arguments());
    return parser.isSet(tray);
}

} // namespace

int main(int argc, char **argv)
{
    // The encoding of the arguments, on every system.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    qputenv("QT_LOGGING_RULES", "qt.network.ssl.warning=false");
    qInfo("--- LumoUpdate v%s starting ---", version);

    const QString language = chooseLanguage(UpdateSettings().language());
    qInfo() << "Set language" << language;
    QLocale::setDefault(QLocale(language));

    const QString resources = QFileInfo(QFile::decodeName(argv[0])).absolutePath() + "/qt.rcc";
    if (QFile::exists(resources))
        QResource::registerResource(resources);

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    installTranslators();
    QApplication::setApplicationName(QObject::tr("Velmora Software Update"));
    QApplication::setOrganizationName("Velmora");
    QApplication::setOrganizationDomain("velmora.example");
    QApplication::setApplicationVersion(version);
    const bool trayMode = readTrayOption();

    SingleInstance instance;
    if (instance.isRunning()) {
        qInfo("The application is already running, sending an update request.");
        instance.sendMessage(trayMode ? MainView::trayCheckMessage : MainView::checkMessage,
                             handOverTimeout);
        return 0;
    }

    QApplication::setQuitOnLastWindowClosed(false); // The view ends us, not a dialog that closes.
    MainView view(trayMode);
    QObject::connect(&instance, &SingleInstance::messageReceived, &view,
                     &MainView::singleApplicationMessageReceived);
    view.show();
    const int result = QApplication::exec();

    qInfo("--- LumoUpdate v%s terminating, exit code %d ---", version, result);
    return result;
}
