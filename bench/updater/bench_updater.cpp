// A large download beside curl. The benchmark serves it, and starts itself as the client.

#include "bench/report.h"
#include "downloadmanager.h"
#include "support/desktop/steps.h"
#include "support/updater/webserver.h"

#include <QCoreApplication>

namespace {

constexpr int megabyte = 1024 * 1024;

/// Prints the most memory that it has used.
int download(const QUrl &url, const QString &folder)
{
    double peak = 0;
    DownloadManager manager;
    QObject::connect(&manager, &DownloadManager::progressChanged,
                     [&] { peak = std::max(peak, bench::residentMegabytes()); });
    QObject::connect(&manager, &DownloadManager::downloadComplete, &QCoreApplication::quit);
    QObject::connect(&manager, &DownloadManager::downloadFailed, [] { qFatal("It failed"); });
    manager.startDownload(url, folder);
    QCoreApplication::exec();
    std::printf("%f", peak);
    return 0;
}

struct Run
{
    double milliseconds;
    double output;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess client;
    QEventLoop loop;
    QObject::connect(&client, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    const bench::Stopwatch started;
    client.start(program, arguments);
    loop.exec();
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        qFatal("%s", client.readAllStandardError().constData());
    return {started.milliseconds(), client.readAllStandardOutput().toDouble()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc == 3)
        return download(QUrl(argv[1]), argv[2]);

    Authority authority;
    authority.trustInChildProcesses();
    WebServer server(authority);
    server.resources["/small"] = WebServer::file(QByteArray(20 * megabyte, 'x'));
    server.resources["/large"] = WebServer::file(QByteArray(200 * megabyte, 'x'));
    const QTemporaryDir folder;
    const auto fetch = [&](const QString &path) {
        return run(QCoreApplication::applicationFilePath(),
                   {server.url(path).toString(), folder.path()});
    };

    const Run curl = run("curl", {"-sS", "--cacert", authority.rootFile(), "-o",
                                  folder.filePath("curl"), server.url("/large").toString()});
    const Run large = fetch("/large");
    bench::report("200 MB download", large.milliseconds, "ms",
                  QString::asprintf("%.1fx curl's %.0f; goal 2x",
                                    large.milliseconds / curl.milliseconds, curl.milliseconds)
                      .toStdString());
    bench::report(
        "most memory during it", large.output, "MB",
        QString::asprintf("%.0f for a 20 MB download", fetch("/small").output).toStdString());
}
