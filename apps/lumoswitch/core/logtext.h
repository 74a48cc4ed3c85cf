#pragma once

#include "core/log.h"

#include <QObject>

/// Lets the UI documents write the user's texts into their log lines as the program does.
class LogText : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QString withheld(const QString &text) const { return ::withheld(text); }
};
