#include "core/app/rendering.h"

#include "core/log.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

/// What the system offers for drawing with OpenGL, as "2.1 Mesa 22.3.6"; empty when nothing.
QByteArray openGlVersionText()
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    if (!context.create())
        return {};
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return {};
    const auto text = reinterpret_cast<const char *>(context.functions()->glGetString(GL_VERSION));
    const QByteArray version = text ? QByteArray(text) : QByteArray();
    context.doneCurrent();
    return version;
}

} // namespace

bool drawsWithOpenGl(const QByteArray &versionText)
{
    // "OpenGL ES 2.0 ..." or "2.1 Mesa ...": Qt Quick needs OpenGL (ES) 2.0.
    static const QRegularExpression version(R"((?:^|\s)(\d+)\.(\d+))");
    const QRegularExpressionMatch found = version.match(QString::fromLatin1(versionText));
    return found.hasMatch() && found.captured(1).toInt() >= 2;
}

void setUpRendering()
{
    // The windows share one OpenGL context, which draws only into those of its own format.
    QQuickWindow::setDefaultAlphaBuffer(true);

    // Where the system offers less than OpenGL 2.0 (a virtual machine or a remote desktop with a
    // basic display driver, old graphics), Qt Quick's renderer would call functions that are not
    // there. Qt's own renderer in software draws everything that the documents use.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        const QByteArray version = openGlVersionText();
        if (!drawsWithOpenGl(version)) {
            LOG_INFO(
                "OpenGL \"%s\" is older than 2.0 or missing: the windows are drawn in software",
                version.constData());
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        }
    }

    // The other render loops count time in frames while anything is animated, and the timers of
    // scanning and dwelling then run too fast on a display that does not hold the frames back.
    constexpr char renderLoop[] = "QSG_RENDER_LOOP";
    if (qEnvironmentVariableIsSet(renderLoop))
        return;
    qputenv(renderLoop, "basic");
    const QQuickWindow firstWindow; // settles the choice
    qunsetenv(renderLoop);          // The programs that we start make their own.
}
