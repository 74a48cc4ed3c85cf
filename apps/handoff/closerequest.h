#pragma once

#include "platform/broadcast.h"

#include <QObject>

/// All that the main program and the updater ever say to each other: "close".
class CloseRequest : public QObject
{
    Q_OBJECT

public:
    enum class Addressee { MainProgram, Updater };

    /// Listens for the requests to `self`.
    explicit CloseRequest(Addressee self, QObject *parent = nullptr);

    /// A request that nobody listens for is lost.
    static void post(Addressee addressee);

signals:
    void received();

private:
    std::unique_ptr<platform::BroadcastListener> m_listener;
};
