#include "support/desktop/soundserver.h"

#include "support/desktop/files.h"
#include "support/desktop/waiting.h"

#include <QDir>
#include <QProcess>

#include <csignal>
#include <sys/wait.h>

namespace desktop {
namespace {

bool answers()
{
    QProcess info;
    info.start("pactl", {"info"});
    return info.waitForFinished(patienceMs) && info.exitStatus() == QProcess::NormalExit
           && info.exitCode() == 0;
}

bool isGone(qint64 pid)
{
    // The desktop's services are children of the test, which must reap them.
    if (::waitpid(pid_t(pid), nullptr, WNOHANG) == pid)
        return true;
    return !QDir("/proc/" + QString::number(pid)).exists();
}

} // namespace

SoundServer::SoundServer()
    : m_pidFile(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/sound.pid")
    , m_pid(contentOf(m_pidFile).trimmed().toLongLong())
{
    if (m_pid <= 0)
        fail("The desktop has no sound server");
}

SoundServer::~SoundServer()
{
    ::kill(pid_t(m_pid), SIGCONT);
}

void SoundServer::stop()
{
    signal(SIGSTOP);
}

void SoundServer::resume()
{
    signal(SIGCONT);
}

void SoundServer::restart()
{
    // Its arguments, each ended by a null character.
    const QByteArray commandLine = contentOf(QString("/proc/%1/cmdline").arg(m_pid));
    QStringList command;
    for (const QByteArray &argument : commandLine.split('\0')) {
        if (!argument.isEmpty())
            command << QString::fromLocal8Bit(argument);
    }
    if (command.isEmpty())
        return fail("The sound server is not running");
    signal(SIGKILL);
    // Another server would refuse to start beside the remains of this one.
    if (!waitFor("the sound server to end", [&] { return isGone(m_pid); }))
        return;

    QProcess server;
    server.setProgram(command.takeFirst());
    server.setArguments(command);
    const QString log = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/sound.log";
    server.setStandardOutputFile(log, QIODevice::Append);
    server.setStandardErrorFile(log, QIODevice::Append);
    if (!server.startDetached(&m_pid))
        return fail("The sound server cannot be started: " + server.errorString());
    putFile(m_pidFile, QByteArray::number(m_pid));
    waitFor("the sound server to answer", answers);
}

void SoundServer::signal(int signal) const
{
    if (::kill(pid_t(m_pid), signal) != 0)
        fail(QString("The sound server (%1) cannot be signalled").arg(m_pid));
}

} // namespace desktop
