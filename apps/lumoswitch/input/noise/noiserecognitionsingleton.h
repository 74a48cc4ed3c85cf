#pragma once

#include "input/noise/guarded.h"
#include "input/noise/noiserecognition.h"
#include "input/noise/noiserecognitionautocalibration.h"
#include "lumofw/audio/speech_manager.h"

#include <QTimer>

#include <optional>

class QJsonObject;

/// Drives the speech manager for the noise switch; NoiseRecognition describes its operations.
///
/// It lives on the GUI thread, but the manager's notifications are handled, and their signals
/// emitted, on the audio thread. Every call to the manager waits for that thread, so the lock of
/// the shared state is never held over such a call, nor over a signal.
class NoiseRecognitionSingleton : public NoiseRecognitionSignals
{
    Q_OBJECT

public:
    using NrMode = NoiseRecognition::NrMode;
    static constexpr int maxSessions = 3;

    /// The program's one, which ends with the application object.
    static std::shared_ptr<NoiseRecognitionSingleton> instance();

    NoiseRecognitionSingleton();
    ~NoiseRecognitionSingleton() override;

    // Recording: noiserecognitionsingleton.cpp
    bool usable() const { return m_usable; }
    int vadMode() const { return m_vadMode.value_or(0); }
    void setVadMode(int mode);
    int noiseTimeout() const { return m_noiseTimer.interval(); }
    void setNoiseTimeout(int milliseconds);
    bool noiseRecPaused() const { return m_paused; }
    void setNoiseRecPaused(bool paused);
    void setMuted(bool muted);
    void setMode(NrMode mode);
    bool startRecording();
    void stopRecording();
    void abortTraining();
    void exit();

    // Models and their settings: noisemodels.cpp
    QStringList availableModels() const { return m_shared->availableModels; }
    void setParameter(const QString &modelName, const QString &pName, float value);
    void getModelParameters(const QString &modelName);
    void setNewModelName(QString name);
    void removeModel(const QString &modelName);
    void load(const QVariantMap &state);
    QVariantMap save(QVariantMap state) const;

    // Results and calibration: noiseresults.cpp
    void setTestTarget(const QString &modelName) { m_shared->testTarget = modelName; }
    void setExpectation(bool isTest, bool shouldPass);
    void reRecordLast() { m_shared->calibration.removeLast(); }
    void resetCalibration() { m_shared->calibration.reset(); }
    void calibrate();

signals:
    void availableModelsChange();
    void usableChanged();
    void vadModeChanged();
    void noiseTimeoutChanged();
    void notifyNoiseRecPaused();

    // From the audio thread to the timers.
    void startTimerSignal();
    void stopTimerSignal();
    void captureFailed();

private:
    struct ModelParameters
    {
        int lwrbnd = 20;
        int uprbnd = 40;
        float loccut = 0.5F;
    };

    struct TestData
    {
        int variance = 0;
        int topPeak = 0;
        bool pass = false;
        bool passVar = false;
        bool isLocalised = false;
        bool hasPeaks = false;
    };

    struct Shared
    {
        NrMode mode = NoiseRecognition::NR_USE;
        std::vector<lumofw::AcmodelPtr> loadedModels;
        QStringList availableModels;
        QMap<QString, ModelParameters> parameters;
        QString newModelName;
        QString testTarget;
        bool removing = false;

        NoiseRecognitionAutocalibration calibration;
        bool expectsTest = false;
        bool expectsPass = false;
        bool sampleTaken = true;
    };

    LumofwSpeechMgr *manager() const { return m_manager.get(); }
    bool setRecogniserParameter(const QString &name, const lumofw::JsonPtr &value);
    void finishRecording();
    bool becomeUsable();
    void resumeListening();
    void startTimerSlot();
    void stopTimerSlot() { m_noiseTimer.stop(); }
    void noiseTimeoutSlot();

    bool findModels();
    bool activateModel(const QString &folder, const QString &fileName);
    void sendParameters(const QString &modelName);
    void keepTrainedModel(lumofw::AcmodelPtr model);

    static void resultsCb(void *self, LumofwSpeechEvent type, int argument, const void *payload);
    void onResult(const QJsonObject &document);
    void onUseResult(const QJsonObject &document);
    void onTrain(const QJsonObject &document);
    std::optional<TestData> extractTestData(const QJsonObject &document) const;
    void takeSample(const TestData &data);

    Guarded<Shared> m_shared;
    lumofw::SpeechManagerPtr m_manager;

    // The GUI thread's own.
    QTimer m_noiseTimer;
    QTimer m_retryTimer;
    std::optional<int> m_vadMode; ///< none until one has been sent
    bool m_usable = false;
    bool m_paused = false;
    bool m_listening = false; ///< switched on in NR_USE, whatever the microphone has done since
};
