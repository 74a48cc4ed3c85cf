#include "support/desktop/program.h"

#include "support/desktop/files.h"
#include "support/desktop/user.h"
#include "support/desktop/waiting.h"

#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace desktop {
namespace {

/// The QML warnings and sanitizer reports in a log, each once.
QStringList complaintsIn(const QString &log)
{
    static const QRegularExpression complaint(
        R"(^(?:(?:qrc|file):\S+\.(?:qml|js)(?::\d+)*: |.*(?:ERROR: \w+Sanitizer|runtime error:)).*$)",
        QRegularExpression::MultilineOption);
    QStringList found;
    for (auto matches = complaint.globalMatch(log); matches.hasNext();)
        found.append(matches.next().captured());
    found.removeDuplicates();
    return found;
}

} // namespace

Program::Program(Edition edition)
    : environment(QProcessEnvironment::systemEnvironment())
    , m_productName(edition == Edition::Parvel ? "Parvel Dwell" : "Sorvane Switch")
    , m_productFolder(m_home.filePath("data/" + m_productName))
    , m_favoritesFolder(m_home.filePath("data/Velmora/" + m_productName + "/Shortcuts"))
    , m_logFile(m_home.filePath("output.txt"))
{
    environment.insert("XDG_DATA_HOME", m_home.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    if (edition == Edition::Parvel)
        QSettings(settingsFile(), QSettings::NativeFormat).setValue("isParvel", true);
}

Program::Program(const QString &windowsProgram, const QProcessEnvironment &wine)
    : environment(wine)
    , file(windowsProgram)
    , m_productName("Sorvane Switch")
    , m_launcher("wine")
{
    const QString profile =
        wine.value("WINEPREFIX") + "/drive_c/users/" + wine.value("USER", "root") + "/AppData/";
    m_productFolder = profile + "Roaming/" + m_productName;
    m_favoritesFolder = profile + "Local/Velmora/" + m_productName + "/Shortcuts";
    m_logFile = m_productFolder + "/log.txt";

    // A prefix has one user, who keeps what the tests before have left.
    QDir(m_productFolder).removeRecursively();
    QDir(m_favoritesFolder).removeRecursively();
    QProcess settings;
    settings.setProcessEnvironment(environment);
    settings.setProcessChannelMode(QProcess::MergedChannels); // what it says when there are none
    settings.start(m_launcher, {"reg", "delete", R"(HKCU\Software\Velmora)", "/f"});
    settings.waitForFinished(patienceMs);
}

Program::~Program()
{
    m_process.waitForFinished(0);
    if (!m_logChecked && !isRunning())
        waitForExit();
    kill();
    if (QTest::currentTestFailed())
        fprintf(stderr, "--- The end of the log ---\n%s\n", qUtf8Printable(log().right(5000)));
}

QString Program::executable(const QString &name)
{
    return BIN_DIR "/" + name;
}

QString Program::path(const QString &relative) const
{
    return QDir::cleanPath(m_productFolder + '/' + relative);
}

QString Program::favoritesFolder() const
{
    return m_favoritesFolder;
}

QByteArray Program::readFile(const QString &relative) const
{
    return contentOf(path(relative));
}

void Program::writeFile(const QString &relative, const QByteArray &content) const
{
    putFile(path(relative), content);
}

QJsonObject Program::document(const QString &name) const
{
    return QJsonDocument::fromJson(readFile(name + ".json")).object();
}

void Program::writeDocument(const QString &name, const QJsonObject &content) const
{
    writeFile(name + ".json", QJsonDocument(content).toJson());
}

QString Program::settingsFile() const
{
    return m_home.filePath("config/Velmora/Sorvane Switch.conf");
}

void Program::start(const QStringList &arguments)
{
    launch(arguments);
    // The accessibility bus is served by the event loop, which runs once the documents are loaded.
    waitFor("the program to answer", [&] { return !isRunning() || !root().name().isEmpty(); });
    if (!isRunning())
        fail("The program ended at once");
}

void Program::launch(const QStringList &arguments)
{
    QFile::remove(m_logFile); // that of the start before, until this one replaces it
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_home.filePath("output.txt"));
    startProcess(m_process, arguments);
    if (!m_process.waitForStarted(patienceMs))
        fail(m_process.errorString());
    m_logChecked = false;
}

int Program::runAgain(const QStringList &arguments) const
{
    QProcess second;
    startProcess(second, arguments);
    // Under Wine a second start loads all of Qt to hand over its wish, which on a loaded machine
    // takes long.
    if (!second.waitForFinished(m_launcher.isEmpty() ? patienceMs : 6 * patienceMs))
        fail("The second start did not end");
    return second.exitCode();
}

void Program::closeWindow() const
{
    QString window;
    const auto findResizableWindow = [&] {
        for (const QString &line : runTool("wmctrl", {"-l", "-p"}).split('\n')) {
            const QStringList fields = line.simplified().split(' '); // id desktop pid host title
            window = fields.first();
            if (fields.value(2).toLongLong() == pid() && fields.mid(4).join(' ') == m_productName
                && runTool("xprop", {"-id", window, "_NET_WM_ALLOWED_ACTIONS"})
                       .contains("MAXIMIZE"))
                return true;
        }
        return false;
    };
    if (waitFor("the settings window", findResizableWindow))
        runTool("wmctrl", {"-i", "-c", window});
}

int Program::waitForExit()
{
    if (waitFor("the program to end", [&] { return !isRunning(); })
        && m_process.exitStatus() == QProcess::CrashExit)
        fail("The program crashed");
    checkLog();
    return m_process.exitCode();
}

void Program::kill()
{
    m_process.kill();
    m_process.waitForFinished(patienceMs);
    checkLog();
}

QString Program::log() const
{
    return QString::fromUtf8(contentOf(m_logFile));
}

QStringList Program::complaints() const
{
    QStringList found = complaintsIn(log());
    if (!m_launcher.isEmpty()) {
        // What a folder of its own lacks shows only when the program comes to load it.
        static const QRegularExpression missing(
            R"(^.*(?:is not installed|Cannot load library|no service found|Failed to load).*$)",
            QRegularExpression::MultilineOption);
        for (auto matches = missing.globalMatch(log()); matches.hasNext();)
            found.append(matches.next().captured());
        found.removeDuplicates();
    }
    return found;
}

void Program::waitForLog(const QString &text) const
{
    waitFor("the log line " + text, [&] { return log().contains(text); });
}

Element Program::root() const
{
    return Element::ofProcess(pid());
}

bool Program::shows(const QString &name, const QString &role) const
{
    return bool(root().find(name, role));
}

Element Program::element(const QString &name, const QString &role) const
{
    Element found;
    if (!QTest::currentTestFailed()
        && !becomesTrue([&] { return bool(found = root().find(name, role)); })) {
        fprintf(stderr, "--- On the screen ---\n%s\n", qUtf8Printable(root().describe()));
        fail(name + " did not appear");
    }
    return found;
}

void Program::startProcess(QProcess &process, const QStringList &arguments) const
{
    process.setProcessEnvironment(environment);
    if (m_launcher.isEmpty())
        process.start(file, arguments);
    else
        process.start(m_launcher, QStringList(file) + arguments);
}

void Program::checkLog()
{
    if (std::exchange(m_logChecked, true))
        return;
    if (const QStringList found = complaints(); !found.isEmpty())
        fail("The program complained: " + found.join('\n'));
}

} // namespace desktop
