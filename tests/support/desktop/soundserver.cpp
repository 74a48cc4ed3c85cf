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
    if (m_pid <= 0) {
        fail("The desktop has no sound server");
        return;
    }
    // Its arguments, each ended by a null character.
    const QByteArray commandLine = contentOf(QString("/proc/%1/cmdline").arg(m_pid));
    for (const QByteArray &argument : commandLine.split('\0')) {
        if (!argument.isEmpty())
            m_command << QString::fromLocal8Bit(argument);
    }
    if (m_command.isEmpty())
        fail("The sound server is not running");
}

SoundServer::~SoundServer()
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGCONT);
    else
        launch();
}

void SoundServer::stop()
{
    signal(SIGSTOP);
}

void SoundServer::resume()
{
    signal(SIGCONT);
}

void SoundServer::end()
{
    signal(SIGKILL);
    // Another server would refuse to start beside the remains of this one.
    if (waitFor("the sound server to end", [&] { return isGone(m_pid); }))
        m_pid = 0;
}

void SoundServer::start()
{
    if (!launch())
        return fail("The sound server cannot be started");
    waitFor("the sound server to answer", answers);
}

bool SoundServer::launch()
{
    if (m_command.isEmpty())
        return false;
    QProcess server;
    server.setProgram(m_command.first());
    server.setArguments(m_command.mid(1));
    const QString log = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/sound.log";
    server.setStandardOutputFile(log, QIODevice::Append);
    server.setStandardErrorFile(log, QIODevice::Append);
    if (!server.startDetached(&m_pid))
        return false;
    putFile(m_pidFile, QByteArray::number(m_pid));
    return true;
}

void SoundServer::signal(int signal) const
{
    if (m_pid <= 0 || ::kill(pid_t(m_pid), signal) != 0)
        fail(QString("The sound server (%1) cannot be signalled").arg(m_pid));
}

} // namespace desktop
