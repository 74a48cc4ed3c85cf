#include "support/devices/homenetwork.h"

#include <QNetworkInterface>
#include <QProcess>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace simulated::HomeNetwork {
namespace {

struct Namespaces
{
    int computer;
    int devices;
};

void ip(const QString &arguments)
{
    if (QProcess::execute("ip", arguments.split(' ')) != 0)
        qFatal("ip %s failed", qPrintable(arguments));
}

void enter(int networkNamespace)
{
    if (setns(networkNamespace, CLONE_NEWNET) != 0)
        qFatal("Cannot enter a network namespace");
}

// The descriptors stay inheritable, for `ip` to name the namespace by.
Namespaces layCable()
{
    if (QNetworkInterface::allInterfaces().size() != 1)
        qFatal("Simulated devices need a network of their own: use scripts/isolated");

    const auto current = [] { return open("/proc/thread-self/ns/net", O_RDONLY); };
    const int computer = current();
    if (unshare(CLONE_NEWNET) != 0)
        qFatal("Cannot make a network namespace");
    const int devices = current();
    ip(QString("link add devices up type veth peer name home netns /proc/self/fd/%1")
           .arg(computer));

    enter(computer);
    ip("address add 10.77.0.1/24 broadcast + dev home");
    ip("link set home up");
    return {computer, devices};
}

} // namespace

void attach(int host, const std::function<void(const QHostAddress &)> &openSockets)
{
    static const Namespaces namespaces = layCable();
    const QString address = QString("10.77.0.%1").arg(host);
    enter(namespaces.devices);
    ip("address replace " + address + "/24 broadcast + dev devices");
    openSockets(QHostAddress(address));
    enter(namespaces.computer);
}

void listenToBroadcasts(QUdpSocket &socket, quint16 port)
{
    if (!socket.bind(QHostAddress("10.77.0.255"), port, QAbstractSocket::ShareAddress))
        qFatal("Cannot listen to broadcasts: %s", qPrintable(socket.errorString()));
}

} // namespace simulated::HomeNetwork
