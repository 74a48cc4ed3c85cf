#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

/// Log a line under the name of the calling function. Each takes a QString, which is written as it
/// is, or a printf-style format: `%s` for UTF-8, `%ls` for `qUtf16Printable(text)`.
#define LOG_DEBUG(...) LOG_AT_LEVEL("debug", __VA_ARGS__)
#define LOG_INFO(...) LOG_AT_LEVEL("info", __VA_ARGS__)
#define LOG_ERROR(...) LOG_AT_LEVEL("error", __VA_ARGS__)
#define LOG_AT_LEVEL(level, ...) ::log(level, logFunctionName(Q_FUNC_INFO).constData(), __VA_ARGS__)

/// Writes "level: function: message" to Qt's debug stream. Any thread may call it.
void log(const char *level, const char *function, const QString &message) noexcept;
void log(const char *level, const char *function, const char *format, ...) noexcept
    Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);

/// Lines kept back from the log, for an attempt that is repeated: they are written only when its
/// outcome turns out to be news. Several threads may log into one.
class LogHold
{
public:
    /// While it lives, what the calling thread logs goes to `hold`; without one, to the log as
    /// usual.
    class Scope
    {
    public:
        explicit Scope(std::shared_ptr<LogHold> hold);
        ~Scope();
        Q_DISABLE_COPY_MOVE(Scope)

    private:
        std::shared_ptr<LogHold> m_hold;
        LogHold *m_outer;
    };

    LogHold() = default;
    Q_DISABLE_COPY_MOVE(LogHold)

    /// Writes the lines held, in the order they came, and lets every later one through. Without
    /// it, they are dropped with the hold.
    void write();

private:
    friend void log(const char *level, const char *function, const QString &message) noexcept;
    /// Whether it kept the line.
    bool keep(const QString &line);

    std::mutex m_mutex;
    QStringList m_lines;
    bool m_written = false;
};

/// What a log line says in place of a text that the user typed, spoke, stored or copied: its
/// length, as "<12 characters>". Such a text can be a password or a private conversation, and the
/// log is kept, crash copies too.
QString withheld(const QString &text);

/// "Class::method" out of a compiler's function signature. A lambda gets the name of the function
/// around it.
QByteArray logFunctionName(const char *signature);

/// Writes a Qt message to the debugger output and, in UTF-8, to the log file.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

/// Closes the log file and opens `path` in its place, unless that is empty.
void __log_set_file(const QString &path = {}, bool append = false);
