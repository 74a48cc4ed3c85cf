#pragma once

#include "support/desktop/waiting.h"

#include <QProcess>

#include <algorithm>

namespace desktop {

/// Listens, from its construction on, to what the private desktop's loudspeaker plays.
class Loudspeaker
{
public:
    Loudspeaker()
    {
        m_recorder.start("parec", {"-d", "speaker.monitor", "--latency-msec=20"});
        if (!m_recorder.waitForReadyRead(patienceMs))
            fail("The loudspeaker cannot be listened to");
    }
    ~Loudspeaker()
    {
        m_recorder.kill();
        m_recorder.waitForFinished();
    }

    bool hasSounded()
    {
        const QByteArray samples = m_recorder.readAllStandardOutput();
        m_sounded |= std::any_of(samples.begin(), samples.end(), [](char c) { return c > 16; });
        return m_sounded;
    }

private:
    QProcess m_recorder;
    bool m_sounded = false;
};

} // namespace desktop
