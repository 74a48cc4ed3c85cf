#pragma once

#include <QProcess>

namespace bench {

/// One xdotool for all keys: starting one takes longer than what is measured.
class Keyboard
{
public:
    Keyboard() { m_process.start("xdotool", {"-"}); }
    ~Keyboard()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }

    void send(const QByteArray &command)
    {
        m_process.write(command + '\n');
        m_process.waitForBytesWritten();
    }

private:
    QProcess m_process;
};

} // namespace bench
