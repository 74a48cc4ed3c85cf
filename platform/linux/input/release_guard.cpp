#include "platform/linux/input/release_guard.h"

#include <X11/Xproto.h>
#include <X11/extensions/xtestproto.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace platform::x11 {
namespace {

/// Each line replaces the one before. The pause lets the server read before the connection closes.
constexpr char script[] = R"(
while read -r line; do requests=$line; done
[ -z "$requests" ] || { printf "$requests"; sleep 1; }
)";

/// The request that releases a control, in the escapes of printf.
std::string releaseRequest(int xtestOpcode, Control control)
{
    xXTestFakeInputReq request{};
    request.reqType = CARD8(xtestOpcode);
    request.xtReqType = X_XTestFakeInput;
    request.length = sizeof request / 4;
    request.type = control.isButton ? ButtonRelease : KeyRelease;
    request.detail = BYTE(control.number);

    std::string text;
    for (const char byte : std::string_view(reinterpret_cast<char *>(&request), sizeof request)) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(byte));
        text += escape;
    }
    return text;
}

/// In a session of its own, out of reach of the signals that a terminal sends us. 0 on failure.
pid_t startShell(int input, int output)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const char *arguments[] = {"sh", "-c", script, nullptr};
    pid_t shell = 0;
    const int error = posix_spawn(&shell, "/bin/sh", &files, &attributes,
                                  const_cast<char **>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error ? 0 : shell;
}

} // namespace

ReleaseGuard::~ReleaseGuard()
{
    if (!m_shell)
        return;
    shutdown(m_shellInput.get(), SHUT_WR);
    waitpid(m_shell, nullptr, 0); // Closing the display would cut the shell off too.
}

void ReleaseGuard::setHeld(const std::set<Control> &held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (!m_shell && !start())
        return;

    std::string line;
    for (const Control &control : held)
        line += releaseRequest(m_xtestOpcode, control);
    line += '\n';
    ::send(m_shellInput.get(), line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

bool ReleaseGuard::start()
{
    Result<DisplayConnection> display = openDisplay();
    int unused = 0;
    int ends[2];
    if (!display || !XQueryExtension(display->get(), "XTEST", &m_xtestOpcode, &unused, &unused)
        || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return false;
    }
    m_display = *std::move(display);
    m_shellInput = FileDescriptor(ends[0]);
    const FileDescriptor shellsEnd(ends[1]);
    m_shell = startShell(shellsEnd.get(), ConnectionNumber(m_display.get()));
    return m_shell != 0;
}

} // namespace platform::x11
