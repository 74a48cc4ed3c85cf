#include "core/engine.h"

#include <QPointer>
#include <QQmlEngine>

namespace {
QPointer<QQmlEngine> currentEngine;
}

QQmlEngine *applicationEngine()
{
    return currentEngine;
}

void setApplicationEngine(QQmlEngine *engine)
{
    currentEngine = engine;
}
