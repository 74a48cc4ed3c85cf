#pragma once

#include <QByteArray>

/// Chooses how the windows are drawn. To be called once the application exists, before any window.
void setUpRendering();

/// Whether Qt Quick can draw with the OpenGL of this GL_VERSION text, as "2.1 Mesa 22.3.6".
bool drawsWithOpenGl(const QByteArray &versionText);
