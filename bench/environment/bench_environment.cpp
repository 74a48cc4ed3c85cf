// The time from a switch's release to its command at each kind of device, and how long the
// program's GUI thread is held up by devices that do not answer.

#include "bench/keyboard.h"
#include "bench/report.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"
#include "support/devices/simulatedtransmitter.h"
#include "support/devices/storedtargets.h"
#include "support/devices/usbbus.h"

#include <QRandomGenerator>

using namespace desktop;
using namespace simulated;

namespace {

constexpr int drainPeriod = 50;

struct Route
{
    const char *name;
    Responder &device;
    QJsonObject target;
    QByteArray key;
};

std::vector<double> releaseToCommand(const Route &route, int count)
{
    bench::Keyboard keyboard;
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        keyboard.send("keydown --delay 0 " + route.key);
        // A user's releases fall anywhere in the period of the queue's drain.
        QTest::qWait(2 * drainPeriod + QRandomGenerator::global()->bounded(drainPeriod));
        route.device.received.clear();

        const bench::Stopwatch stopwatch;
        keyboard.send("keyup --delay 0 " + route.key);
        while (route.device.received.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        times.push_back(stopwatch.milliseconds());
        QTest::qWait(20);
    }
    return times;
}

/// Keeps asking the GUI thread a question over the accessibility bus, and presses the keys in
/// turn meanwhile. Returns the longest wait for an answer.
double longestStall(const Program &program, const QByteArrayList &keys, int seconds)
{
    bench::Keyboard keyboard;
    const Element root = program.root();
    double longest = 0;
    int presses = 0;
    for (const bench::Stopwatch total; total.milliseconds() < seconds * 1000;) {
        if (!keys.isEmpty() && total.milliseconds() > presses * 500)
            keyboard.send("key " + keys[presses++ % keys.size()]);
        const bench::Stopwatch question;
        root.name();
        longest = std::max(longest, question.milliseconds());
        QTest::qWait(1);
    }
    return longest;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    Gateway gateway;
    Transmitter transmitter;
    ZWaveBox box;
    UsbBus bus;
    bus.plug(box, zWaveBridge);

    const std::vector<Route> routes{
        {"433 MHz command", gateway, codeSwitchTarget(1, "Fan", gateway), "F5"},
        {"gateway request", gateway, lampTarget(2, gateway), "F6"},
        {"infrared code", transmitter,
         storedTarget(3, "TV", 4, {{"gateway", transmitter.mac()}, {"command", "1A2B"}}), "F7"},
        {"Z-Wave line", box, storedTarget(4, "Group", 5, {{"groupNumber", 5}}), "F8"},
    };
    QJsonArray targets;
    QList<QJsonObject> buttons;
    QByteArrayList keys;
    for (const Route &route : routes) {
        targets += route.target;
        buttons += switchOn(SwitchCode(F5 + keys.size()), "Device",
                            deviceFunction({route.target["targetId"]}));
        keys += route.key;
    }

    Program program;
    bus.exposeTo(program.environment);
    startWithSwitches(program, buttons,
                      {{"targets", targets}, {"telldusDevices", gatewayRecords(gateway)}});
    for (const char *line : {"Authenticated device", "Added IrTrans", "connection was made"})
        program.waitForLog(line);

    for (const Route &route : routes) {
        bench::report(std::string("Release to ") + route.name + ", 95th percentile",
                      bench::percentile(releaseToCommand(route, 60), 95), "ms",
                      "goal: 70; floor: the 50 ms drain");
    }

    // Long enough for the requests and the commands to time out.
    constexpr int seconds = 12;
    bench::report("Longest stall of the GUI thread, idle", longestStall(program, {}, seconds), "ms",
                  "floor");
    gateway.mute = transmitter.mute = box.mute = true;
    bench::report("Longest stall of the GUI thread, all devices mute",
                  longestStall(program, keys, seconds), "ms", "goal: 50");
}
