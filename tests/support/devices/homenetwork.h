#pragma once

#include <QHostAddress>
#include <QUdpSocket>

#include <functional>

namespace simulated {

/// A local network with broadcast, 10.77.0.0/24: this computer is 10.77.0.1, and the devices sit in
/// a network namespace of their own at the other end of a virtual cable. It is laid on first use
/// and lasts as long as the process, which must run under scripts/isolated.
namespace HomeNetwork {

/// Gives the far end the address 10.77.0.`host` and runs `openSockets` there.
void attach(int host, const std::function<void(const QHostAddress &)> &openSockets);

/// Binds a socket, from within attach(), so that it shares the network's broadcasts with the other
/// devices.
void listenToBroadcasts(QUdpSocket &socket, quint16 port);

} // namespace HomeNetwork
} // namespace simulated
