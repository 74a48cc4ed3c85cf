#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>

#include <memory>
#include <mutex>
#include <utility>

class QMediaPlayer;
class QThread;
class QTimer;

/// What a sound player is to do. The GUI thread changes it; the worker carries out the latest.
struct SoundWish
{
    struct State
    {
        QUrl source;
        int volume = 100; ///< percent, linear
        bool muted = false;
        bool playing = false;
        quint64 play = 0; ///< counts the plays asked for
    };

    /// Returns whether the worker still has to be told.
    template <typename Change>
    bool change(Change change)
    {
        const std::lock_guard lock(mutex);
        change(state);
        return !std::exchange(posted, true);
    }

    State read()
    {
        const std::lock_guard lock(mutex);
        return state;
    }

    /// For the worker: the state to carry out, after which a change must tell it again.
    State take()
    {
        const std::lock_guard lock(mutex);
        posted = false;
        return state;
    }

    std::mutex mutex;
    State state;
    bool posted = false;
};

/// The media framework's side of a SoundPlayer, on the sound thread. Each report names the play
/// that it is about.
class SoundWorker : public QObject
{
    Q_OBJECT

public:
    explicit SoundWorker(std::shared_ptr<SoundWish> wish);
    ~SoundWorker() override;

    /// The thread of every worker, from the first to the end of the application.
    static QThread *soundThread();

    void apply();

signals:
    void progressed(quint64 play, qint64 position);
    void ended(quint64 play);
    void failed(quint64 play, const QString &reason);

private:
    void start(const SoundWish::State &wish);
    /// Fails when no loudspeaker answers.
    bool createPlayer();
    void dropPlayer();
    void onError(quint64 player, const QString &reason);
    void watch();

    const std::shared_ptr<SoundWish> m_wish;
    QMediaPlayer *m_player = nullptr;
    QTimer *const m_watch;
    qint64 m_lastPosition = -1;
    QElapsedTimer m_lastProgress;
    QUrl m_source;
    quint64 m_play = 0;
    quint64 m_players = 0; ///< counts the players made
    quint64 m_retried = 0; ///< the last play that was tried twice
};
