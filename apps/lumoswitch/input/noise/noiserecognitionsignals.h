#pragma once

#include <QObject>

/// The signals that the noise switch and each of its faces in the UI have in common.
class NoiseRecognitionSignals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void recordStart();
    void recordStop();
    /// A sound fitted exactly one model.
    void recordPass(const QString &passModelName);
    /// It fitted none, or several.
    void recordFail();
    /// How a sound measured against the test target; `toppeak` is in hundredths.
    void testResult(float vari, float toppeak, bool pass, bool passvar, bool isLoca, bool hasPeaks);

    void trainingPass();
    /// "notEnoughNoise", "notEnoughSilence", "internalError" or "notSaved".
    void trainingFail(const QString &reason);
    void trainingProgress(int currentSessions, int maxSessions);

    void modelParameters(const QString &mName, int lwrbnd, int uprbnd, float loccut);
    void removingModel(const QString &exitingModel);

    /// `loccut` is in hundredths.
    void calibrationResult(int lower, int upper, int loccut);
    /// Ends every calibration. All are -1 when it failed.
    void evaluationResult(int inactive, int total, int fPos, int fNeg, int toCalibrate,
                          int toPassTest, int toFailTest);
};
