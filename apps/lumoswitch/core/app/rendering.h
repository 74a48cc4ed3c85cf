#pragma once

/// Chooses how the windows are drawn. To be called once the application exists, before any window.
void setUpRendering();
