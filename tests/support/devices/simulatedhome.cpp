// Runs a command among simulated devices and prints what they receive:
//
//   scripts/desktop build/tests/support/devices/simulated_home [--ir-server] build/bin/lumoswitch
//
// There is a gateway, whose user approves at once, a Z-Wave box, and an infrared transmitter that
// is on the network or, with --ir-server, behind the local server.

#include "support/devices/simulatedgateway.h"
#include "support/devices/simulatedtransmitter.h"
#include "support/devices/usbbus.h"

#include <QCoreApplication>
#include <QDebug>

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    QStringList command = QCoreApplication::arguments().mid(1);
    const bool throughServer = command.removeOne("--ir-server");
    if (command.isEmpty())
        qFatal("Usage: simulated_home [--ir-server] COMMAND [ARGUMENT...]");

    simulated::Gateway gateway;
    gateway.approve();
    std::shared_ptr<simulated::IrTransPeer> infrared;
    if (throughServer)
        infrared = std::make_shared<simulated::IrTransServer>();
    else
        infrared = std::make_shared<simulated::Transmitter>();
    simulated::ZWaveBox box;
    simulated::UsbBus bus;
    bus.plug(box, simulated::zWaveBridge);

    gateway.onReceived = [](const QByteArray &message) { qInfo() << "gateway:" << message; };
    infrared->onReceived = [](const QByteArray &message) { qInfo() << "infrared:" << message; };
    box.onReceived = [](const QByteArray &message) { qInfo() << "Z-Wave box:" << message; };

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    bus.exposeTo(environment);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&program, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                     &QCoreApplication::exit);
    program.start(command.first(), command.mid(1));
    if (!program.waitForStarted())
        qFatal("%s", qPrintable(program.errorString()));
    return QCoreApplication::exec();
}
