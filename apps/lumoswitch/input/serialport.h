#pragma once

#include "platform/serial.h"

#include <QDeadlineTimer>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

/// A serial port with blocking reads and writes that several threads may share. Failures are thrown
/// as Exception or WinapiException.
class SerialPort
{
public:
    struct Settings
    {
        QString port;
        int baud = 0;
        int dataBits = 0;
        int parity = 0;   ///< 0 none, 1 odd, 2 even, 3 mark, 4 space
        int stopBits = 0; ///< 0 one, 1 two
    };

    /// The error code of a read or write that cancel() aborted, on every system.
    static constexpr int CancelledError = 1223;
    /// readUntil() drops what a line has beyond this, except for its terminator.
    static constexpr int MaxLineLength = 1024;

    SerialPort() = default;
    ~SerialPort();
    Q_DISABLE_COPY_MOVE(SerialPort)

    void open(const QString &portName);
    void configure(const Settings &settings);
    void close() noexcept;

    bool isOpen() const;
    /// The settings of the last successful configure().
    const Settings &settings() const { return m_settings; }

    /// Returns the number of bytes read: 0 when none came before the deadline.
    int read(char *buffer, int size, QDeadlineTimer deadline = QDeadlineTimer::Forever);
    /// Appends to `line` up to and including the terminator. Returns false when the deadline came
    /// first; the line can then be continued by another call.
    bool readUntil(QString &line, char terminator,
                   QDeadlineTimer deadline = QDeadlineTimer::Forever);
    /// Returns the number of bytes written: fewer than `size` when the device has stopped taking
    /// them. A read that waits on another thread does not hold it up.
    int write(const char *data, int size);

    /// Aborts the reads and writes that other threads have begun. Later ones are not affected.
    void cancel();

private:
    using Connection = std::shared_ptr<platform::SerialConnection>;
    enum class Turn { Wait, Interrupt };

    int read(char *buffer, int size, QDeadlineTimer deadline, unsigned cancelsAtStart);
    std::unique_lock<std::mutex> lock(Turn turn);
    Connection connection() const { return std::atomic_load(&m_connection); }
    void throwIfCancelled(unsigned cancelsAtStart, const char *what) const;

    Settings m_settings;
    Connection m_connection;
    std::mutex m_lock;
    std::mutex m_turnstile;
    std::atomic<unsigned> m_cancels{0};
};
