// From a telegram on the serial line to the press, as the real program's log shows it.

#include "bench/report.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"
#include "support/devices/radioreceiver.h"
#include "support/devices/usbbus.h"

#include <QCoreApplication>
#include <QRandomGenerator>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    simulated::UsbBus bus;
    const simulated::RadioReceiver receiver;
    bus.plug(receiver.device(), simulated::radioReceiver);
    desktop::Program program;
    bus.exposeTo(program.environment);
    desktop::startWithSwitches(
        program, {QJsonObject{{"eldatButton", true}, {"serial", 4}, {"noRepeat", true}}});
    program.waitForLog("found 4 positions");
    program.waitUntilEditable();

    QFile log(program.path("log.txt"));
    log.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    std::vector<double> delays;
    for (int press = 0; press < 60; ++press) {
        QTest::qWait(QRandomGenerator::global()->bounded(25));
        log.readAll();
        const bench::Stopwatch sent;
        receiver.tap("1,A");
        for (QByteArray news; !news.contains("Button::performPress"); news += log.readAll()) {
            if (sent.milliseconds() > desktop::patienceMs)
                qFatal("A press was lost");
            QThread::usleep(200);
        }
        delays.push_back(sent.milliseconds());
        desktop::waitFor("the release",
                         [&] { return program.log().count("Button::release") > press; });
    }
    bench::report("telegram to press, 95th percentile", bench::percentile(delays, 95), "ms",
                  "the poll is 25; goal 30");
}
