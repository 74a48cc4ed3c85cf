#pragma once

#include <QString>

#include <mutex>

/// Collects what any thread logs while it exists, in place of printing it. Warnings pass through.
class LogCapture
{
public:
    LogCapture()
    {
        const std::lock_guard lock(s_mutex);
        s_text.clear();
        s_previous = qInstallMessageHandler(handle);
    }
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    Q_DISABLE_COPY_MOVE(LogCapture)

    QString text() const
    {
        const std::lock_guard lock(s_mutex);
        return s_text;
    }
    bool contains(const QString &part) const { return text().contains(part); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const std::lock_guard lock(s_mutex);
        s_text += message + '\n';
        if (type != QtDebugMsg)
            s_previous(type, context, message);
    }

    static inline std::mutex s_mutex;
    static inline QString s_text;
    static inline QtMessageHandler s_previous = nullptr;
};
