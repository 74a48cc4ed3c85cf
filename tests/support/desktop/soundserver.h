#pragma once

#include <QString>

namespace desktop {

/// The private desktop's sound server, which a test may stop or replace. It answers again once
/// this goes.
class SoundServer
{
public:
    SoundServer();
    ~SoundServer();

    /// It keeps its connections, and answers nothing on them.
    void stop();
    void resume();
    /// Ends it and starts another as the desktop started it, and waits until that one answers.
    void restart();

private:
    void signal(int signal) const;

    QString m_pidFile;
    qint64 m_pid = 0;
};

} // namespace desktop
