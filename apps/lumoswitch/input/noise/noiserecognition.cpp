#include "input/noise/noiserecognition.h"

#include "core/log.h"
#include "core/relay.h"
#include "input/noise/noiserecognitionsingleton.h"

NoiseRecognition::NoiseRecognition(QObject *parent)
    : NoiseRecognition(NoiseRecognitionSingleton::instance(), parent)
{}

NoiseRecognition::NoiseRecognition(std::shared_ptr<NoiseRecognitionSingleton> engine,
                                   QObject *parent)
    : NoiseRecognitionSignals(parent)
    , m_engine(std::move(engine))
{
    LOG_DEBUG(QString());
    using Engine = NoiseRecognitionSingleton;
    const Engine *source = m_engine.get();
    relaySignals<NoiseRecognitionSignals>(source, this);
    connect(source, &Engine::availableModelsChange, this, &NoiseRecognition::notifyAvailableModels);
    connect(source, &Engine::usableChanged, this, &NoiseRecognition::notifyUsable);
    connect(source, &Engine::vadModeChanged, this, &NoiseRecognition::notifyVadMode);
    connect(source, &Engine::noiseTimeoutChanged, this, &NoiseRecognition::notifyNoiseTimeout);
    connect(source, &Engine::notifyNoiseRecPaused, this, &NoiseRecognition::notifyNoiseRecPaused);
}

NoiseRecognition::~NoiseRecognition()
{
    LOG_DEBUG(QString());
}

QStringList NoiseRecognition::availableModels() const
{
    return m_engine->availableModels();
}

int NoiseRecognition::vadMode() const
{
    return m_engine->vadMode();
}

void NoiseRecognition::setVadMode(int mode)
{
    m_engine->setVadMode(mode);
}

int NoiseRecognition::noiseTimeout() const
{
    return m_engine->noiseTimeout();
}

void NoiseRecognition::setNoiseTimeout(int milliseconds)
{
    m_engine->setNoiseTimeout(milliseconds);
}

bool NoiseRecognition::usable() const
{
    return m_engine->usable();
}

int NoiseRecognition::maxSessions() const
{
    return NoiseRecognitionSingleton::maxSessions;
}

bool NoiseRecognition::noiseRecPaused() const
{
    return m_engine->noiseRecPaused();
}

void NoiseRecognition::setNoiseRecPaused(bool paused)
{
    m_engine->setNoiseRecPaused(paused);
}

void NoiseRecognition::setMode(NrMode mode)
{
    m_engine->setMode(mode);
}

bool NoiseRecognition::startRecording()
{
    return m_engine->startRecording();
}

void NoiseRecognition::stopRecording()
{
    m_engine->stopRecording();
}

void NoiseRecognition::muteNr()
{
    m_engine->setMuted(true);
}

void NoiseRecognition::unmuteNr()
{
    m_engine->setMuted(false);
}

void NoiseRecognition::exit()
{
    m_engine->exit();
}

void NoiseRecognition::setParameter(const QString &modelName, const QString &pName, float value)
{
    m_engine->setParameter(modelName, pName, value);
}

void NoiseRecognition::getModelParameters(const QString &tModelName)
{
    m_engine->getModelParameters(tModelName);
}

void NoiseRecognition::removeModel(const QString &modelName)
{
    m_engine->removeModel(modelName);
}

void NoiseRecognition::setNewModelName(const QString &name)
{
    m_engine->setNewModelName(name);
}

void NoiseRecognition::abortTraining()
{
    m_engine->abortTraining();
}

void NoiseRecognition::setTestTarget(const QString &modelName)
{
    m_engine->setTestTarget(modelName);
}

void NoiseRecognition::setExpectation(bool isTest, bool shouldPass)
{
    m_engine->setExpectation(isTest, shouldPass);
}

void NoiseRecognition::reRecordLast()
{
    m_engine->reRecordLast();
}

void NoiseRecognition::resetCalibration()
{
    m_engine->resetCalibration();
}

void NoiseRecognition::calibrate()
{
    m_engine->calibrate();
}

void NoiseRecognition::load(const QVariant &state)
{
    m_engine->load(state.toMap());
}

QVariant NoiseRecognition::save(const QVariant &state) const
{
    return m_engine->save(state.toMap());
}
