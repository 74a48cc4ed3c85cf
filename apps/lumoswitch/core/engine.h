#pragma once

class QQmlEngine;

/// The engine that runs the UI documents, with which image providers register. Null before it is
/// set and from the moment it has been destroyed.
QQmlEngine *applicationEngine();
void setApplicationEngine(QQmlEngine *engine);
