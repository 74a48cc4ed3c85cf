#include "soak/ambush.h"

#include "platform/linux/file_descriptor.h"
#include "support/desktop/waiting.h"

#include <QDeadlineTimer>
#include <QDirIterator>

#include <poll.h>
#include <sys/inotify.h>

#include <csignal>

namespace soak {
namespace {

constexpr int quietMs = 1000;

int readChanges(int watch)
{
    alignas(inotify_event) char buffer[4096];
    const ssize_t size = read(watch, buffer, sizeof buffer);
    int changes = 0;
    for (ssize_t offset = 0; offset < size;) {
        const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
        changes += event->len > 0 && qstrcmp(event->name, "log.txt") != 0;
        offset += ssize_t(sizeof *event + event->len);
    }
    return changes;
}

int strike(pid_t pid, const platform::FileDescriptor &watch, int changeNumber)
{
    int changes = 0;
    pollfd source{watch.get(), POLLIN, 0};
    QDeadlineTimer deadline(desktop::patienceMs);
    while (changes < changeNumber && !deadline.hasExpired()
           && poll(&source, 1, int(deadline.remainingTime())) > 0) {
        if (const int more = readChanges(watch.get())) {
            changes += more;
            deadline.setRemainingTime(quietMs);
        }
    }
    kill(pid, SIGKILL);
    return changes;
}

} // namespace

Ambush::Ambush(qint64 pid, const QString &folder, int changeNumber)
{
    platform::FileDescriptor watch(inotify_init1(IN_CLOEXEC));
    const auto add = [&](const QString &path) {
        inotify_add_watch(watch.get(), qUtf8Printable(path),
                          IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVED_TO);
    };
    add(folder);
    for (QDirIterator below(folder, QDir::Dirs | QDir::NoDotAndDotDot); below.hasNext();)
        add(below.next());
    m_changes = std::async(std::launch::async, strike, pid_t(pid), std::move(watch), changeNumber);
}

} // namespace soak
