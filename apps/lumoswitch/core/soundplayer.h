#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

class SoundWorker;
struct SoundWish;

/// Plays one sound file at a time. The media framework works on a thread of its own, which this
/// never waits for: a sound server that stops answering holds up only that thread, and the sounds
/// asked for meanwhile come late, or not at all.
class SoundPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    /// From 0 to 1, linear.
    Q_PROPERTY(qreal volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ isMuted WRITE setMuted NOTIFY mutedChanged)
    /// Milliseconds into the sound, as last heard from the framework; it stays put while the
    /// framework is stuck.
    Q_PROPERTY(int position READ position NOTIFY positionChanged)

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    QUrl source() const;
    void setSource(const QUrl &source);
    qreal volume() const;
    void setVolume(qreal volume);
    bool isMuted() const;
    void setMuted(bool muted);
    int position() const { return m_position; }

    /// Plays the sound from its start, in place of anything that this was playing.
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

signals:
    void sourceChanged();
    void volumeChanged();
    void mutedChanged();
    void positionChanged();
    /// The sound has played to its end.
    void ended();
    /// The sound cannot be played, or no loudspeaker answers.
    void failed(const QString &reason);

private:
    /// Passes the latest wish on to the worker, which skips any that it did not get to.
    void post();
    void onProgress(quint64 play, qint64 position);
    void onEnded(quint64 play);
    void onFailed(quint64 play, const QString &reason);
    bool isCurrent(quint64 play) const { return m_playing && play == m_play; }

    std::shared_ptr<SoundWish> m_wish;
    SoundWorker *m_worker; ///< lives on the sound thread, and is deleted there
    quint64 m_play = 0;
    bool m_playing = false;
    int m_position = 0;
};
