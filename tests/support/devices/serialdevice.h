#pragma once

#include "support/devices/responder.h"

#include <QSocketNotifier>

#include <memory>

struct termios;

namespace simulated {

/// A device at the far end of a pseudo-terminal. It records whole lines, with their terminator, and
/// answers none of them unless a subclass does. Destroying it is pulling its plug.
class SerialDevice : public Responder
{
public:
    explicit SerialDevice(char terminator);
    ~SerialDevice() override;

    /// The name by which a SerialPort opens it directly, such as "pts/3".
    QString portName() const { return m_portName; }
    /// The line as the program has set it.
    termios lineSettings() const;

    /// Says something unasked.
    void send(const QByteArray &bytes) const;

protected:
    virtual QByteArray answerTo(const QByteArray &) { return {}; }

private:
    void readLines();

    char m_terminator;
    int m_deviceEnd;
    int m_programEnd;
    QString m_portName;
    QByteArray m_input;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

/// A Z-Wave controller box with the identity "ZCB1234", which agrees to everything.
class ZWaveBox : public SerialDevice
{
public:
    ZWaveBox()
        : SerialDevice('\n')
    {}

protected:
    QByteArray answerTo(const QByteArray &line) override
    {
        return line == "\n" ? "" : line == "ID?\n" ? "ZCB1234\n" : "OK\n";
    }
};

} // namespace simulated
