#include "environment/zwave/zcbdevice.h"

#include "core/log.h"
#include "core/property.h"
#include "environment/zwave/zcbworker.h"
#include "platform/serial.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

using Type = ZCBCommandType;
using Status = ZCBStatusCode;

// In milliseconds.
constexpr int countdownStep = 200;
constexpr int inclusionTimeout = 30000;
constexpr int addDeviceTimeout = 35000;
/// The box says "ERROR" both at once for a full group and after waiting this long for a device.
constexpr int boxListeningTime = 29000;

constexpr char anyPort[] = "any";
constexpr char absentMark[] = "(*)";

} // namespace

ZCBDevice::ZCBDevice(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
    m_countdown.setObjectName("countdown");
    m_countdown.setInterval(countdownStep);
    connect(&m_countdown, &QTimer::timeout, this, &ZCBDevice::countDown);

    m_awake.setObjectName("awake");
    m_awake.setSingleShot(true);
    m_awake.setInterval(25s);
}

ZCBDevice::~ZCBDevice()
{
    if (m_worker) {
        m_worker->cancel();
        m_port.close();
        m_worker->wait();
    }
}

void ZCBDevice::findDevices()
{
    if (m_seeking)
        return;
    storeIfChanged(this, m_seeking, true, &ZCBDevice::notifySeeking);

    const auto ports = platform::virtualSerialPorts();
    if (!ports) {
        LOG_DEBUG("Error: unable to open registry, reason: %i", ports.error().code);
        storeIfChanged(this, m_seeking, false, &ZCBDevice::notifySeeking);
        return;
    }

    qDeleteAll(std::exchange(m_foundBoxes, {}));
    m_knownDevices = QStringList{anyPort};
    emit notifyKnownDevices();
    clearQueue();
    m_chosenPort.clear();

    if (ports->failure)
        LOG_DEBUG("ERROR: error %i happened while seeking devices", ports->failure->code);
    for (const std::string &port : ports->names)
        m_queue.enqueue({Type::ConnectionTest, QString::fromStdString(port)});
    emit discoveryProgress(m_queue.size());
    if (ports->names.empty())
        storeIfChanged(this, m_seeking, false, &ZCBDevice::notifySeeking);
    processCommand();
}

void ZCBDevice::load(const QString &target)
{
    close();
    const auto box = std::find_if(m_foundBoxes.cbegin(), m_foundBoxes.cend(), [&](auto *found) {
        return target == anyPort || found->port() == target;
    });
    if (box == m_foundBoxes.cend()) {
        emit loaded(listEntry(target.contains(absentMark) ? target : target + absentMark));
        return;
    }
    m_chosenPort = (*box)->port();
    m_queue.enqueue({Type::Connect, m_chosenPort});
    emit loaded(listEntry(target));
    processCommand();
}

void ZCBDevice::close()
{
    clearQueue();
    m_chosenPort.clear();
    closePort();
    // A search whose tests had not begun has no result coming that would end it.
    if (currentType() != Type::ConnectionTest)
        storeIfChanged(this, m_seeking, false, &ZCBDevice::notifySeeking);
}

void ZCBDevice::sendSignal(int targetSet, bool turnOn, bool useAssociation)
{
    sendSignal(targetSet, turnOn, useAssociation, {});
}

void ZCBDevice::sendSignal(int targetSet, bool turnOn, bool useAssociation,
                           std::function<void()> onLost)
{
    ZCBCommand send{Type::Send, QString::asprintf("%s %02d=%d", useAssociation ? "GROUP" : "SET",
                                                  targetSet, turnOn)};
    send.onLost = std::move(onLost);
    enqueue(send);
}

void ZCBDevice::addDevice(int targetGroup)
{
    enqueue({Type::AddDevice, QString::number(targetGroup), addDeviceTimeout});
}

void ZCBDevice::removeDevice(int targetGroup)
{
    enqueue({Type::RemoveDevice, QString::number(targetGroup)});
}

void ZCBDevice::includeStick()
{
    enqueue({Type::Include, {}, inclusionTimeout});
}

void ZCBDevice::excludeStick()
{
    enqueue({Type::Exclude, {}, inclusionTimeout});
}

void ZCBDevice::wakeupCommand()
{
    enqueue({Type::Wakeup, {}});
}

void ZCBDevice::enqueue(const ZCBCommand &command)
{
    // The box may be back after having been unplugged, and its user cannot press "Find devices".
    if (!m_connected && !m_worker && !m_chosenPort.isEmpty())
        m_queue.enqueue({Type::Connect, m_chosenPort});
    m_queue.enqueue(command);
    processCommand();
}

void ZCBDevice::processCommand()
{
    if (m_worker || m_queue.isEmpty())
        return;

    m_worker = new ZCBWorker(m_port, m_queue.dequeue(), !m_awake.isActive(), this);
    if (m_worker->command().opensPort())
        closePort();
    connect(m_worker, &ZCBWorker::workerError, this, &ZCBDevice::workerError);
    connect(m_worker, &ZCBWorker::writeDone, this, &ZCBDevice::finishCommand);
    connect(m_worker, &ZCBWorker::addDeviceResult, this, &ZCBDevice::addDeviceResult);
    connect(m_worker, &ZCBWorker::commandSend, this, &ZCBDevice::commandSendResult);
    connect(m_worker, &ZCBWorker::connectionTestResult, this,
            currentType() == Type::Connect ? &ZCBDevice::connectionSuccesfull
                                           : &ZCBDevice::connectionTestResult);

    m_elapsed = 0;
    m_timedOut = false;
    m_countdown.start();
    m_awake.start();
    m_worker->start();
    report(Status::Starting);
    storeIfChanged(this, m_controlling, currentType() != Type::Send, &ZCBDevice::notifyControl);
}

void ZCBDevice::finishCommand()
{
    if (m_timedOut)
        report(Status::Timeout);
    m_countdown.stop();
    m_worker->wait(); // Reporting was the last thing it had to do.
    std::exchange(m_worker, nullptr)->deleteLater();
    storeIfChanged(this, m_controlling, false, &ZCBDevice::notifyControl);
    emit timeRemaining(-1);
    processCommand();
}

void ZCBDevice::clearQueue()
{
    while (!m_queue.isEmpty())
        m_queue.dequeue().reportLost();
    if (m_worker)
        connectionTimeout();
    storeIfChanged(this, m_controlling, false, &ZCBDevice::notifyControl);
}

// It goes on after the time-out, in case the cancel came just before the worker began to read.
void ZCBDevice::countDown()
{
    m_elapsed += countdownStep;
    const int remaining = m_worker->command().timeout - m_elapsed;
    if (remaining <= 0 || m_timedOut)
        connectionTimeout();
    else
        emit timeRemaining(remaining);
}

void ZCBDevice::connectionTimeout()
{
    LOG_DEBUG("Timeout for command %i", int(currentType()));
    m_timedOut = true;
    m_worker->cancel();
    try {
        m_port.cancel();
    } catch (const std::exception &e) {
        LOG_DEBUG("ERROR: while canceling serialPort got a exeption: %s", e.what());
    }
    emit timeRemaining(-1);
}

void ZCBDevice::workerError(int errorCode)
{
    report(Status(errorCode));
    if (currentType() == Type::ConnectionTest) {
        connectionTestResult(false, {});
        return;
    }
    if (!m_timedOut)
        m_worker->command().reportLost();
    const bool portBroke = Status(errorCode) == Status::IoError && !m_timedOut;
    if (portBroke || currentType() == Type::Connect)
        closePort();
    finishCommand();
}

void ZCBDevice::connectionTestResult(bool succesfull, const QString &id)
{
    const QString port = m_worker->command().argument;
    closePort();
    if (succesfull) {
        LOG_DEBUG("Test for port %ls was succesfull", qUtf16Printable(port));
        m_foundBoxes.append(new ZCBDeviceProperties(port, id, this));
        m_knownDevices.append(port);
    } else {
        LOG_DEBUG("Test failed for port %ls", qUtf16Printable(port));
    }

    const auto remaining = std::count_if(m_queue.cbegin(), m_queue.cend(), [](auto &command) {
        return command.type == Type::ConnectionTest;
    });
    if (remaining == 0)
        emit notifyKnownDevices();
    finishCommand();
    emit discoveryProgress(int(remaining));
    if (remaining == 0)
        storeIfChanged(this, m_seeking, false, &ZCBDevice::notifySeeking);
}

void ZCBDevice::connectionSuccesfull(bool succesfull, const QString &id)
{
    const QString port = m_worker->command().argument;
    LOG_DEBUG("Connection to id: %ls in port %ls succesfull: %i", qUtf16Printable(id),
              qUtf16Printable(port), succesfull);
    if (!succesfull || m_timedOut) {
        workerError(int(Status::NoConnection));
        return;
    }
    emit connectionMade(port, id);
    storeIfChanged(this, m_connected, true, &ZCBDevice::notifyConnected);
    report(Status::Successful);
    finishCommand();
}

void ZCBDevice::addDeviceResult(const QString &result)
{
    LOG_DEBUG("Got a addDevice result: %ls", qUtf16Printable(result));
    const int group = m_worker->command().argument.toInt();
    const bool added = result == "OK\n";
    if (added)
        report(Status::Successful);
    else if (result != "ERROR\n")
        LOG_DEBUG("ERROR: unknown result %ls", qUtf16Printable(result));
    else if (m_elapsed < boxListeningTime)
        report(Status::GroupFull);
    else if (!m_timedOut)
        report(Status::NothingDetected);

    finishCommand();
    if (added)
        emit tryToAddDevice(group);
}

void ZCBDevice::commandSendResult(const QString &result)
{
    if (result == "OK\n")
        report(Status::Successful);
    else
        LOG_DEBUG("Error: unknown result: %ls", qUtf16Printable(result));
    finishCommand();
}

ZCBCommandType ZCBDevice::currentType() const
{
    return m_worker ? m_worker->command().type : Type::None;
}

void ZCBDevice::report(ZCBStatusCode status)
{
    emit commandResult(int(currentType()), int(status));
}

void ZCBDevice::closePort()
{
    m_port.close();
    storeIfChanged(this, m_connected, false, &ZCBDevice::notifyConnected);
}

int ZCBDevice::listEntry(const QString &entry)
{
    if (!m_knownDevices.contains(entry)) {
        m_knownDevices.append(entry);
        emit notifyKnownDevices();
    }
    return m_knownDevices.indexOf(entry);
}
