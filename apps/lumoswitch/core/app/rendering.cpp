#include "core/app/rendering.h"

#include <QQuickWindow>

void setUpRendering()
{
    // The windows share one OpenGL context, which draws only into those of its own format.
    QQuickWindow::setDefaultAlphaBuffer(true);

    // The other render loops count time in frames while anything is animated, and the timers of
    // scanning and dwelling then run too fast on a display that does not hold the frames back.
    constexpr char renderLoop[] = "QSG_RENDER_LOOP";
    if (qEnvironmentVariableIsSet(renderLoop))
        return;
    qputenv(renderLoop, "basic");
    const QQuickWindow firstWindow; // settles the choice
    qunsetenv(renderLoop);          // The programs that we start make their own.
}
