// Start-up of the Windows program under Wine, to its first working press, beside the Linux
// program's on the same desktop, and where OpenGL is too old and it draws in software.

#include "bench/report.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"
#include "windows/installed/windowsdesktop.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace desktop;

namespace {

constexpr int runs = 5;

/// The milliseconds from the start until F5 types into the editor.
template <typename Editor, typename Program>
double untilAPressWorks(Program &program)
{
    Editor editor;
    const bench::Stopwatch started;
    program.launch({"--minimized"});
    waitFor("a press to work", [&] {
        editor.activate();
        tapKey("F5");
        return !editor.text().isEmpty();
    });
    const double milliseconds = started.milliseconds();
    program.kill();
    return milliseconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (!QFileInfo::exists(INSTALLER)) {
        std::printf("The Windows installer is not built: %s\n", INSTALLER);
        return 1;
    }
    // The prefix is a throw-away copy of the tests' template, which is made first when needed.
    if (!qEnvironmentVariableIsSet("WINEPREFIX")) {
        if (QProcess::execute(UNDER_WINE, {WINE_PREFIX}) != 0)
            return 1;
        return QProcess::execute(UNDER_WINE, {WINE_PREFIX, application.applicationFilePath()});
    }

    const QJsonObject oneSwitch = withSwitches({switchOn(F5, "Text", texts({"x"}))});
    desktop::Program linux;
    linux.writeDocument("config", oneSwitch);
    const QString installed = windows::install(INSTALLER) + "/lumoswitch.exe";
    desktop::Program wine(installed, QProcessEnvironment::systemEnvironment());
    wine.writeDocument("config", oneSwitch);
    // Where OpenGL is older than 2.0, it draws in software; Mesa reports the version it is told.
    QProcessEnvironment oldOpenGl = QProcessEnvironment::systemEnvironment();
    oldOpenGl.insert("MESA_GL_VERSION_OVERRIDE", "1.1");
    desktop::Program software(installed, oldOpenGl);
    software.writeDocument("config", oneSwitch);

    std::vector<double> onLinux;
    std::vector<double> underWine;
    std::vector<double> inSoftware;
    for (int run = 0; run < runs; ++run) {
        onLinux.push_back(untilAPressWorks<desktop::Editor>(linux));
        underWine.push_back(untilAPressWorks<windows::Editor>(wine));
        inSoftware.push_back(untilAPressWorks<windows::Editor>(software));
    }
    const auto timesLinux = [&](const std::vector<double> &times) {
        return QString::asprintf("%.1fx Linux", bench::median(times) / bench::median(onLinux))
            .toStdString();
    };
    bench::report("start to the first working press, Linux", bench::median(onLinux), "ms");
    bench::report("start to the first working press, Windows under Wine", bench::median(underWine),
                  "ms", timesLinux(underWine));
    bench::report("the same with OpenGL 1.1, drawn in software", bench::median(inSoftware), "ms",
                  timesLinux(inSoftware));
}
