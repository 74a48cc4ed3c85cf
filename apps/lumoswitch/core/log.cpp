#include "core/log.h"

#include "platform/debug_output.h"

#include <QDebug>
#include <QFile>

#include <cstdarg>
#include <memory>
#include <mutex>
#include <utility>

namespace {

std::mutex logFileMutex;
std::unique_ptr<QFile> logFile;
thread_local LogHold *heldBy = nullptr;

void writeLine(const QString &line)
{
    QMessageLogger().debug() << line;
}

void replaceLogFile(std::unique_ptr<QFile> file)
{
    const std::lock_guard lock(logFileMutex);
    logFile.swap(file);
}

} // namespace

void log(const char *level, const char *function, const QString &message) noexcept
{
    try {
        const QString line = QString::asprintf("%s: %s: ", level, function) + message;
        if (!heldBy || !heldBy->keep(line))
            writeLine(line);
    } catch (...) {
        // Losing a line is better than failing the operation that reported it.
    }
}

void log(const char *level, const char *function, const char *format, ...) noexcept
{
    va_list arguments;
    va_start(arguments, format);
    try {
        log(level, function, QString::vasprintf(format, arguments));
    } catch (...) {
        // As above.
    }
    va_end(arguments);
}

LogHold::Scope::Scope(std::shared_ptr<LogHold> hold)
    : m_hold(std::move(hold))
    , m_outer(std::exchange(heldBy, m_hold.get()))
{}

LogHold::Scope::~Scope()
{
    heldBy = m_outer;
}

void LogHold::write()
{
    const std::lock_guard lock(m_mutex);
    for (const QString &line : std::exchange(m_lines, {}))
        writeLine(line);
    m_written = true;
}

bool LogHold::keep(const QString &line)
{
    const std::lock_guard lock(m_mutex);
    if (!m_written)
        m_lines.append(line);
    return !m_written;
}

QString withheld(const QString &text)
{
    // Characters, not UTF-16 units, as the user counts them.
    const int length = text.toUcs4().size();
    return length == 1 ? QStringLiteral("<1 character>")
                       : QStringLiteral("<%1 characters>").arg(length);
}

QByteArray logFunctionName(const char *signature)
{
    QByteArray name;
    int templateDepth = 0;
    const QByteArray named =
        QByteArray(signature).replace("{anonymous}::", "").replace("(anonymous namespace)::", "");
    for (const char c : named) {
        if (c == '<')
            ++templateDepth;
        else if (c == '>')
            --templateDepth;
        else if (templateDepth > 0)
            continue;
        else if (c == '(')
            break;
        else if (c == ' ' || c == '*' || c == '&')
            name.clear(); // what came before belongs to the return type
        else
            name += c;
    }
    return name;
}

void logMessageHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    const QByteArray line = message.toUtf8() + '\n';
    platform::writeDebugOutput(line.toStdString());

    const std::lock_guard lock(logFileMutex);
    if (logFile)
        logFile->write(line);
}

void __log_set_file(const QString &path, bool append)
{
    replaceLogFile(nullptr);
    if (path.isEmpty())
        return;

    // Unbuffered, so that the lines before a crash are in the file.
    auto file = std::make_unique<QFile>(path);
    if (file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered
                   | (append ? QIODevice::Append : QIODevice::Truncate)))
        replaceLogFile(std::move(file));
    else
        LOG_ERROR("failed to open %s for log writing", qUtf8Printable(path));
}
