#pragma once

#include "handoff/closerequest.h"

/// Receives the updater's request to quit.
class AppUpdateBroadcastWindow : public QObject
{
    Q_OBJECT

public:
    AppUpdateBroadcastWindow();

signals:
    void appUpdateStartingCloseTheAppNow();

private:
    CloseRequest m_request{CloseRequest::Addressee::MainProgram};
};

/// Ties the updater to the first instance: starts it, quits when it has started an installer, and
/// on destruction asks it to end.
class UpdateHandOff
{
public:
    UpdateHandOff();
    ~UpdateHandOff();
    Q_DISABLE_COPY_MOVE(UpdateHandOff)

private:
    AppUpdateBroadcastWindow m_receiver;
};
