#include "input/radio/eldatdevice.h"

#include "core/log.h"
#include "core/property.h"
#include "input/radio/eldatdeviceopener.h"
#include "input/radio/eldatdevicereader.h"
#include "input/radio/eldatprotocol.h"
#include "input/serialport.h"

#include <QPointer>
#include <QScopeGuard>

namespace {

constexpr int pauseBetweenLinesMs = 5;
const QString absentMark = "(*)";

QVector<UsbDeviceDiscoverer::Device> discovered()
{
    return UsbDeviceDiscoverer::getDevices().value_or(QVector<UsbDeviceDiscoverer::Device>());
}

bool namesPort(QString target)
{
    return platform::isSerialPortName(target.remove(absentMark).toStdString());
}

[[nodiscard]] auto suspensionOf(EldatDeviceReader &reader)
{
    reader.suspend(true);
    return qScopeGuard([&reader] { reader.suspend(false); });
}

} // namespace

EldatDevice::EldatDevice(QObject *parent, std::chrono::milliseconds replyTimeout,
                         std::chrono::milliseconds regainInterval)
    : QObject(parent)
    , m_replyTimeout(replyTimeout)
{
    LOG_DEBUG("");
    m_regainTimer.setSingleShot(true);
    m_regainTimer.setInterval(regainInterval);
    connect(&m_regainTimer, &QTimer::timeout, this, &EldatDevice::regain);
}

EldatDevice::~EldatDevice()
{
    LOG_DEBUG("");
    // The reader and an opening stop before the port goes.
    m_opener.reset();
    m_reader.reset();
}

QString EldatDevice::port() const
{
    return m_port ? m_port->settings().port : QString();
}

void EldatDevice::findDevices()
{
    m_heldLog.reset();
    findDevices(discovered());
}

void EldatDevice::findDevices(const QVector<UsbDeviceDiscoverer::Device> &found)
{
    m_found = found;
    m_foundDevicePorts.clear();
    if (m_found.isEmpty()) {
        LOG_ERROR("Device not found");
        refuse(Outcome::Absent, {tr("Device not found")});
    } else {
        closePort();
        m_foundDevicePorts.append(tr("Any"));
        for (const UsbDeviceDiscoverer::Device &receiver : qAsConst(m_found))
            m_foundDevicePorts.append(receiver.portName);
    }
    emit notifyFoundDevices();
}

int EldatDevice::getDeviceIndex(const QString &target) const
{
    if (!namesPort(target))
        return 0;
    const auto receiver = std::find_if(m_found.begin(), m_found.end(),
                                       [&](const auto &found) { return found.portName == target; });
    return receiver == m_found.end() ? -1 : int(receiver - m_found.begin());
}

int EldatDevice::getNameIndex(const QString &target)
{
    // "Any" is stored in whichever language was in use, and is no port that could be absent.
    if (!namesPort(target))
        return m_found.isEmpty() ? -1 : 0;

    for (const QString &entry : {target, target + absentMark}) {
        if (const int index = m_foundDevicePorts.indexOf(entry); index >= 0)
            return index;
    }
    m_foundDevicePorts.append(target + absentMark);
    emit notifyFoundDevices();
    return m_foundDevicePorts.size() - 1;
}

bool EldatDevice::openDevice(const QString &target)
{
    m_heldLog.reset();
    m_target = target;
    return openDevice();
}

bool EldatDevice::openDevice()
{
    closePort();
    if (m_found.isEmpty())
        return refuse(Outcome::Absent, {tr("No devices")});
    const int index = getDeviceIndex(m_target);
    if (index < 0)
        return refuse(Outcome::WrongPort, {tr("Requested device not found.")});

    m_candidate = m_found[index];
    LOG_DEBUG("Opening device %ls at %ls", qUtf16Printable(m_candidate.instanceId),
              qUtf16Printable(m_candidate.portName));
    m_regainTimer.stop(); // It would cut the opening short.
    m_opener = std::make_unique<EldatDeviceOpener>(m_candidate.portName, m_replyTimeout, m_heldLog);
    // An opening that was stopped, and its last signal, must not reach the next one.
    connect(m_opener.get(), &EldatDeviceOpener::done, this,
            [this, opener = QPointer<QObject>(m_opener.get())] {
                if (opener && opener == m_opener.get())
                    onOpened();
            });
    m_opener->start();
    return true;
}

void EldatDevice::close()
{
    m_regaining = false;
    m_regainTimer.stop();
    closePort();
    m_heldLog.reset();
}

void EldatDevice::closePort()
{
    LOG_DEBUG("");
    m_opener.reset();
    if (!m_port)
        return;
    m_reader.reset();
    m_port.reset();
    emit notifyConnected();
    emit status(StatusClosed, {});
}

bool EldatDevice::read(Message &message)
{
    if (!m_reader)
        return false;
    if (!m_reader->isRunning() && !m_reader->isFinished())
        m_reader->start();
    if (!m_reader->take(message))
        return false;
    LOG_DEBUG("tg: %i, result: %i", message.type, true);
    return true;
}

EldatDevice::Message::Type EldatDevice::request(Message &message, int burst)
{
    LOG_DEBUG("req: %i, burst: %i", message.type, burst);
    if (!m_reader)
        return Message::Error;

    const auto suspension = suspensionOf(*m_reader);
    if (!Protocol::exchange(*m_port, message, m_replyTimeout))
        return Message::Error;
    QThread::msleep(pauseBetweenLinesMs);
    LOG_DEBUG("res: %i", message.type);
    return message.type;
}

void EldatDevice::write(const Message &message, int burst)
{
    LOG_DEBUG("tg: %i, burst: %i", message.type, burst);
    if (!m_reader)
        return;

    const auto suspension = suspensionOf(*m_reader);
    try {
        for (int sent = 0; sent < burst && Protocol::write(*m_port, message); ++sent)
            QThread::msleep(pauseBetweenLinesMs);
    } catch (const std::exception &exception) {
        LOG_ERROR("%s", exception.what()); // The reader meets the same failure, and closes.
    }
}

void EldatDevice::onReaderError()
{
    LOG_DEBUG("");
    closePort();
    // Whoever depends on the receiver cannot plug it in again and click.
    m_regaining = true;
    m_regainSchedule = {};
    m_regainTimer.start();
}

void EldatDevice::onOpened()
{
    const LogHold::Scope held(m_heldLog);
    EldatDeviceOpener::Outcome outcome = std::exchange(m_opener, {})->takeOutcome();
    if (!outcome.failure.isEmpty()) {
        LOG_ERROR("Failed to query %ls: %s", qUtf16Printable(m_candidate.portName),
                  qUtf8Printable(outcome.failure));
        refuse(Outcome::PortUnavailable, {tr("Exception"), tr("Device not found")});
        return;
    }
    if (!outcome.port) {
        refuse(Outcome::Mute, {tr("Device not found")});
        return;
    }
    tells(Outcome::Opened); // It always is news: to the user who asked, or after a failure.

    m_identity = m_candidate;
    m_revision = QString::number(outcome.identity.id3, 16);
    adopt(std::move(outcome.port));
    if (!readPositions(outcome.positions))
        LOG_ERROR("Failed to read positions. Ignoring.");
    m_regaining = false;
    emit notifyConnected();
    emit status(StatusResolved, tr("Device open"));
}

void EldatDevice::adopt(std::unique_ptr<SerialPort> port)
{
    m_port = std::move(port);
    m_reader = std::make_unique<EldatDeviceReader>(*m_port);
    // The error of a reader that is gone must not close the connection that followed it.
    connect(m_reader.get(), &EldatDeviceReader::error, this,
            [this, reader = QPointer<QObject>(m_reader.get())] {
                if (reader)
                    onReaderError();
            });
}

bool EldatDevice::readPositions(const std::optional<Message> &reply)
{
    if (!reply || reply->type != Message::GetPositions)
        return false;
    LOG_DEBUG("found %i positions", reply->position);
    store(this, m_positions, int(reply->position), &EldatDevice::notifyPositions);
    return true;
}

void EldatDevice::regain()
{
    // Once the user knows why the receiver cannot be used, a try that fails in the same way would
    // only fill the log and make the row flicker: its lines wait until its outcome is known.
    m_heldLog = m_regainSchedule.hasToldAFailure() ? std::make_shared<LogHold>() : nullptr;
    const LogHold::Scope held(m_heldLog);
    const QVector<UsbDeviceDiscoverer::Device> found = discovered();
    const bool changed = found != m_found;
    if (!found.isEmpty() && !m_regainSchedule.isDue(changed)) {
        m_heldLog.reset();
        m_regainTimer.start();
        return;
    }
    if (changed || found.isEmpty())
        findDevices(found); // Rebuilding an unchanged list would only refill the port's combo box.
    if (!m_found.isEmpty())
        openDevice();
}

bool EldatDevice::tells(Outcome outcome)
{
    const std::shared_ptr<LogHold> held = std::exchange(m_heldLog, {});
    const bool news = m_regainSchedule.record(outcome) || !held;
    if (news && held)
        held->write();
    return news;
}

bool EldatDevice::refuse(Outcome outcome, std::initializer_list<QString> reasons)
{
    if (tells(outcome)) {
        for (const QString &reason : reasons)
            emit status(StatusError, reason);
    }
    if (m_regaining)
        m_regainTimer.start(); // Each search and opening that fails is tried again.
    return false;
}
