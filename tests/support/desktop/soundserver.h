#pragma once

#include <QStringList>

namespace desktop {

/// The private desktop's sound server, which a test may stop, end or replace. It answers again
/// once this goes.
class SoundServer
{
public:
    SoundServer();
    ~SoundServer();

    /// It keeps its connections, and answers nothing on them.
    void stop();
    void resume();
    /// Ends it, and waits until it has gone.
    void end();
    /// Starts another as the desktop started it, and waits until that one answers.
    void start();
    void restart()
    {
        end();
        start();
    }

private:
    void signal(int signal) const;
    bool launch();

    QString m_pidFile;
    QStringList m_command; ///< as the desktop started it
    qint64 m_pid = 0;      ///< none while it has ended
};

} // namespace desktop
