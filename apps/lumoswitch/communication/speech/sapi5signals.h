#pragma once

#include <QObject>

/// The signals that the speech engine and each of its faces in the UI have in common.
class Sapi5Signals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void startInputStream();
    void endInputStream();
    void voiceChange();
    void bookmark(const QString &bookmark);
    void wordBoundary(int off, int len);
    void sentenceBoundary(int off, int len);
    void phoneme(uint duration, uint next, uint current, uint feature);
    void viseme(uint duration, uint next, uint current, uint feature);
    void audioLevel(uint level);
    /// Ends every attempt to speak, refused and muted ones too. Speech that is cut off or followed
    /// by other speech shares the signal of the last.
    void speechDone();

    void notifyText();
    void notifyImmediate();
    void notifyInterests();
    void notifyRate();
    void notifyProgramVolume();
    void notifyUserVolume();
    void notifySpeaking();
    void notifyMuteProgramVoice();
};
