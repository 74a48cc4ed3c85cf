#pragma once

#include "input/noise/noiserecognitionsignals.h"

#include <QStringList>
#include <QVariant>

#include <memory>

class NoiseRecognitionSingleton;

/// The noise switch as the UI documents see it. Its signals all come on the GUI thread.
class NoiseRecognition : public NoiseRecognitionSignals
{
    Q_OBJECT
    Q_PROPERTY(QStringList availableModels READ availableModels NOTIFY notifyAvailableModels)
    Q_PROPERTY(int vadMode READ vadMode WRITE setVadMode NOTIFY notifyVadMode)
    Q_PROPERTY(int noiseTimeout READ noiseTimeout WRITE setNoiseTimeout NOTIFY notifyNoiseTimeout)
    Q_PROPERTY(bool usable READ usable NOTIFY notifyUsable)
    Q_PROPERTY(int maxSessions READ maxSessions NOTIFY notifyMaxSessions)
    Q_PROPERTY(
        bool noiseRecPaused READ noiseRecPaused WRITE setNoiseRecPaused NOTIFY notifyNoiseRecPaused)

public:
    enum NrMode {
        NR_USE,      ///< every sound gives recordPass or recordFail
        NR_TEST,     ///< a recording takes one sound and gives a testResult
        NR_TRAIN,    ///< a recording is one session of a training
        NR_AUTOTEST, ///< as NR_TEST, and each recording adds one sample to the calibration
        NR_NOUSE,
    };
    Q_ENUM(NrMode)

    explicit NoiseRecognition(QObject *parent = nullptr);
    explicit NoiseRecognition(std::shared_ptr<NoiseRecognitionSingleton> engine,
                              QObject *parent = nullptr);
    ~NoiseRecognition() override;

    /// The models' file names.
    QStringList availableModels() const;
    /// The sensitivity, from 0 (very high) to 3 (low).
    int vadMode() const;
    void setVadMode(int mode);
    /// A noise that lasts longer is recognised in pieces of this many milliseconds.
    int noiseTimeout() const;
    void setNoiseTimeout(int milliseconds);
    bool usable() const;
    int maxSessions() const;
    bool noiseRecPaused() const;
    void setNoiseRecPaused(bool paused);

    /// Stops recording, and leaves it to the caller to start again.
    Q_INVOKABLE void setMode(NrMode mode);
    Q_INVOKABLE bool startRecording();
    Q_INVOKABLE void stopRecording();
    Q_INVOKABLE void muteNr();
    Q_INVOKABLE void unmuteNr();
    Q_INVOKABLE void exit();

    /// `pName` is "lwrbnd", "uprbnd" or "loccut".
    Q_INVOKABLE void setParameter(const QString &modelName, const QString &pName, float value);
    /// Answers with modelParameters.
    Q_INVOKABLE void getModelParameters(const QString &tModelName);
    Q_INVOKABLE void removeModel(const QString &modelName);
    Q_INVOKABLE void setNewModelName(const QString &name);
    Q_INVOKABLE void abortTraining();

    Q_INVOKABLE void setTestTarget(const QString &modelName);
    Q_INVOKABLE void setExpectation(bool isTest, bool shouldPass);
    Q_INVOKABLE void reRecordLast();
    Q_INVOKABLE void resetCalibration();
    Q_INVOKABLE void calibrate();

    /// `state` is the root of the configuration.
    Q_INVOKABLE void load(const QVariant &state);
    Q_INVOKABLE QVariant save(const QVariant &state) const;

signals:
    void notifyAvailableModels();
    void notifyVadMode();
    void notifyNoiseTimeout();
    void notifyUsable();
    void notifyMaxSessions();
    void notifyNoiseRecPaused();

private:
    const std::shared_ptr<NoiseRecognitionSingleton> m_engine;
};
