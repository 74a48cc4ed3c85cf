#include "support/wine/prefix.h"

#include "support/desktop/files.h"
#include "support/desktop/user.h"
#include "support/desktop/waiting.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QtEndian>

namespace desktop {

WinePrefix::WinePrefix()
    : m_prefix(m_folder.filePath("prefix"))
    , m_environment(QProcessEnvironment::systemEnvironment())
{
    run(UNDER_WINE, {WINE_TEMPLATE, "--copy", m_prefix});
    m_environment.insert("WINEPREFIX", m_prefix);
    m_environment.insert("WINEDEBUG", "-all");
    m_environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d");
    run("wineserver", {"--persistent"});
}

WinePrefix::~WinePrefix()
{
    QProcess server;
    server.setProcessEnvironment(m_environment);
    server.start("wineserver", {"--kill"});
    server.waitForFinished(patienceMs);
}

QProcessEnvironment WinePrefix::environment() const
{
    return m_environment;
}

void WinePrefix::start(QProcess &process, const QString &program,
                       const QStringList &arguments) const
{
    process.setProcessEnvironment(m_environment);
    process.start("wine", QStringList(program) + arguments);
    if (!process.waitForStarted(patienceMs))
        fail(program + ": " + process.errorString());
}

void WinePrefix::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(patienceMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        fail(program + " " + arguments.join(' ') + ": " + process.readAll());
}

void WinePrefix::trust(const QString &certificateFile) const
{
    const QByteArray der = QSslCertificate::fromPath(certificateFile).value(0).toDer();
    if (der.isEmpty())
        fail("No certificate in " + certificateFile);

    // The registry keeps each certificate as a list of properties, under its SHA-1 thumbprint:
    // here only the encoded certificate, from which Windows derives the rest.
    constexpr quint32 certificateProperty = 32, encoding = 1;
    QByteArray blob(12, '\0');
    qToLittleEndian(certificateProperty, blob.data());
    qToLittleEndian(encoding, blob.data() + 4);
    qToLittleEndian(quint32(der.size()), blob.data() + 8);
    blob += der;
    const QString thumbprint = QCryptographicHash::hash(der, QCryptographicHash::Sha1).toHex();
    run("wine",
        {"reg", "add",
         R"(HKLM\Software\Microsoft\SystemCertificates\Root\Certificates\)" + thumbprint.toUpper(),
         "/v", "Blob", "/t", "REG_BINARY", "/d", blob.toHex(), "/f"});
}

QString WinePrefix::userPath(const QString &relative) const
{
    return drivePath("users/" + qEnvironmentVariable("USER", "root") + '/' + relative);
}

QString WinePrefix::drivePath(const QString &relative) const
{
    return m_prefix + "/drive_c/" + relative;
}

QStringList WinePrefix::windows(const QString &title)
{
    QStringList shown;
    const QString pattern = '^' + QRegularExpression::escape(title) + '$';
    const QString found = runTool("xdotool", {"search", "--onlyvisible", "--name", pattern});
    for (const QString &window : found.split('\n', Qt::SkipEmptyParts)) {
        const QString geometry = runTool("xwininfo", {"-id", window});
        const auto number = [&](const QString &name) {
            return QRegularExpression(name + R"(:\s+(-?\d+))").match(geometry).captured(1).toInt();
        };
        // Wine keeps windows of its own of one pixel, and puts hidden ones far outside the screen.
        if (number("Width") > 1 && number("Absolute upper-left X") > -1000)
            shown.append(window);
    }
    return shown;
}

} // namespace desktop
