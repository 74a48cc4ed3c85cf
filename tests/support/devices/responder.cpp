#include "support/devices/responder.h"

#include <QTimer>

namespace simulated {

void Responder::record(const QByteArray &message)
{
    received.append(message);
    if (onReceived)
        onReceived(message);
}

void Responder::respond(QObject *line, const QByteArray &answer, const Writer &write) const
{
    if (mute)
        return;
    const int cut = splitsAnswers ? answer.size() - qMin(answer.size() / 2, 5) : answer.size();
    QTimer::singleShot(delayMs, line, [=] {
        write(answer.left(cut));
        if (cut < answer.size())
            QTimer::singleShot(30, line, [=] { write(answer.mid(cut)); });
    });
}

} // namespace simulated
