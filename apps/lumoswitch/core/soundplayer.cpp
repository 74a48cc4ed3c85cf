#include "core/soundplayer.h"

#include "core/soundworker.h"

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
    , m_wish(std::make_shared<SoundWish>())
    , m_worker(new SoundWorker(m_wish))
{
    m_worker->moveToThread(SoundWorker::soundThread());
    connect(m_worker, &SoundWorker::progressed, this, &SoundPlayer::onProgress);
    connect(m_worker, &SoundWorker::ended, this, &SoundPlayer::onEnded);
    connect(m_worker, &SoundWorker::failed, this, &SoundPlayer::onFailed);
}

SoundPlayer::~SoundPlayer()
{
    m_worker->deleteLater();
}

QUrl SoundPlayer::source() const
{
    return m_wish->read().source;
}

void SoundPlayer::setSource(const QUrl &source)
{
    if (source == this->source())
        return;
    // What the old sound does from now on is no longer reported.
    m_playing = false;
    if (m_wish->change([&](SoundWish::State &state) {
            state.source = source;
            state.playing = false;
        }))
        post();
    emit sourceChanged();
}

qreal SoundPlayer::volume() const
{
    return m_wish->read().volume / 100.0;
}

void SoundPlayer::setVolume(qreal volume)
{
    const int percent = qBound(0, qRound(volume * 100), 100);
    if (percent == m_wish->read().volume)
        return;
    if (m_wish->change([&](SoundWish::State &state) { state.volume = percent; }))
        post();
    emit volumeChanged();
}

bool SoundPlayer::isMuted() const
{
    return m_wish->read().muted;
}

void SoundPlayer::setMuted(bool muted)
{
    if (muted == isMuted())
        return;
    if (m_wish->change([&](SoundWish::State &state) { state.muted = muted; }))
        post();
    emit mutedChanged();
}

void SoundPlayer::play()
{
    m_playing = true;
    const quint64 play = ++m_play;
    if (m_wish->change([&](SoundWish::State &state) {
            state.playing = true;
            state.play = play;
        }))
        post();
    if (std::exchange(m_position, 0) != 0)
        emit positionChanged();
}

void SoundPlayer::stop()
{
    m_playing = false;
    if (m_wish->change([](SoundWish::State &state) { state.playing = false; }))
        post();
}

void SoundPlayer::post()
{
    QMetaObject::invokeMethod(m_worker, &SoundWorker::apply, Qt::QueuedConnection);
}

void SoundPlayer::onProgress(quint64 play, qint64 position)
{
    if (!isCurrent(play) || position == m_position)
        return;
    m_position = int(position);
    emit positionChanged();
}

void SoundPlayer::onEnded(quint64 play)
{
    if (!isCurrent(play))
        return;
    m_playing = false;
    emit ended();
}

void SoundPlayer::onFailed(quint64 play, const QString &reason)
{
    if (!isCurrent(play))
        return;
    m_playing = false;
    emit failed(reason);
}
