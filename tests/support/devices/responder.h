#pragma once

#include <QByteArrayList>
#include <QObject>

#include <functional>
#include <optional>

namespace simulated {

/// What all simulated devices share: a record of what they heard, and their bad habits.
class Responder : public QObject
{
public:
    /// Every request, line and datagram so far, except searches.
    QByteArrayList received;
    /// Called with each of them as it arrives.
    std::function<void(const QByteArray &)> onReceived;

    bool mute = false;
    int delayMs = 0;
    /// The last few bytes of each answer come a moment after the others.
    bool splitsAnswers = false;
    /// Said instead of every proper answer.
    std::optional<QByteArray> nonsense;

protected:
    using Writer = std::function<void(const QByteArray &)>;

    void record(const QByteArray &message);
    /// Writes an answer as the habits dictate, unless `line` has been destroyed by then.
    void respond(QObject *line, const QByteArray &answer, const Writer &write) const;
};

} // namespace simulated
