#include "core/soundworker.h"

#include "core/log.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int progressIntervalMs = 250;
constexpr int watchIntervalMs = 1000;
constexpr qint64 stallMs = 5000;
constexpr unsigned long finishMs = 1000;

QThread *theSoundThread = nullptr;
/// Those that have ever made a player. Only the sound thread touches it.
std::vector<SoundWorker *> theWorkers;

/// Before the application goes, so that the players go while the framework is still there.
void finishSoundThread()
{
    QThread *thread = std::exchange(theSoundThread, nullptr);
    thread->quit();
    // The framework can wait for a stopped server for ever. The process ends around it.
    if (thread->wait(finishMs))
        delete thread;
    else
        LOG_ERROR("The sound server does not answer; playback is abandoned");
}

} // namespace

SoundWorker::SoundWorker(std::shared_ptr<SoundWish> wish)
    : m_wish(std::move(wish))
    , m_watch(new QTimer(this))
{
    m_watch->setInterval(watchIntervalMs);
    connect(m_watch, &QTimer::timeout, this, &SoundWorker::watch);
}

SoundWorker::~SoundWorker()
{
    theWorkers.erase(std::remove(theWorkers.begin(), theWorkers.end(), this), theWorkers.end());
}

QThread *SoundWorker::soundThread()
{
    if (!theSoundThread) {
        theSoundThread = new QThread;
        theSoundThread->setObjectName("Sound");
        theSoundThread->start();
        qAddPostRoutine(finishSoundThread);
    }
    return theSoundThread;
}

void SoundWorker::apply()
{
    const SoundWish::State wish = m_wish->take();
    if (wish.source != m_source) {
        m_source = wish.source;
        dropPlayer();
        if (!m_source.isEmpty())
            createPlayer(); // to have it ready
    }
    if (!wish.playing) {
        if (m_player && m_player->state() != QMediaPlayer::StoppedState)
            m_player->stop();
    } else if (wish.play != m_play) {
        m_play = wish.play;
        start(wish);
    }
}

void SoundWorker::start(const SoundWish::State &wish)
{
    if (m_source.isEmpty()) {
        emit failed(m_play, "no file is set");
        return;
    }
    if (!m_player && !createPlayer())
        return;
    m_player->setVolume(wish.volume);
    m_player->setMuted(wish.muted);
    m_player->stop();
    m_player->play();
    m_lastPosition = -1;
    m_watch->start();
}

bool SoundWorker::createPlayer()
{
    // A player that is made while the server does not answer would play into nothing for good.
    if (const auto loudspeaker = platform::openPlaybackDevice(); !loudspeaker) {
        emit failed(m_play, QString::fromStdString(loudspeaker.error().text));
        return false;
    }
    if (std::find(theWorkers.begin(), theWorkers.end(), this) == theWorkers.end())
        theWorkers.push_back(this);
    m_player = new QMediaPlayer(this);
    m_player->setNotifyInterval(progressIntervalMs);
    connect(m_player, &QMediaPlayer::positionChanged, this,
            [this](qint64 position) { emit progressed(m_play, position); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia)
                    emit ended(m_play);
            });
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            [this, source = m_player, player = ++m_players](QMediaPlayer::Error error) {
                QString reason = source->errorString();
                if (reason.isEmpty())
                    reason = QString("error %1").arg(error);
                // Not from within the player's own call.
                QMetaObject::invokeMethod(
                    this, [=] { onError(player, reason); }, Qt::QueuedConnection);
            });
    m_player->setMedia(m_source);
    return true;
}

void SoundWorker::dropPlayer()
{
    m_watch->stop();
    delete std::exchange(m_player, nullptr);
}

// After the server has stopped answering for a while, a player can wait for ever for the end of
// its sound.
void SoundWorker::watch()
{
    if (!m_player || m_player->state() != QMediaPlayer::PlayingState) {
        m_watch->stop();
        return;
    }
    if (const qint64 position = m_player->position(); position != m_lastPosition) {
        m_lastPosition = position;
        m_lastProgress.start();
    } else if (m_lastProgress.hasExpired(stallMs)) {
        dropPlayer();
        emit failed(m_play, "it makes no progress");
    }
}

void SoundWorker::onError(quint64 player, const QString &reason)
{
    if (player != m_players)
        return;
    // After an error, the framework can leave a player in a state where it never plays again.
    // Its players also share one connection to the server, and a player that is made while
    // another still holds a broken one plays into nothing for good. So all are made anew, but
    // those that are playing.
    dropPlayer();
    for (SoundWorker *worker : theWorkers) {
        if (worker->m_player && worker->m_player->state() != QMediaPlayer::PlayingState)
            worker->dropPlayer();
    }
    const SoundWish::State wish = m_wish->read();
    if (wish.playing && wish.play == m_play && m_retried != m_play) {
        // After the server has been restarted, the first attempt fails on the old connection.
        m_retried = m_play;
        start(wish);
        return;
    }
    emit failed(m_play, reason);
}
