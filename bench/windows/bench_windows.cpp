// Start-up of the Windows program under Wine, to its first working press, beside the Linux
// program's on the same desktop.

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
    desktop::Program wine(windows::install(INSTALLER) + "/lumoswitch.exe",
                          QProcessEnvironment::systemEnvironment());
    wine.writeDocument("config", oneSwitch);

    std::vector<double> onLinux;
    std::vector<double> underWine;
    for (int run = 0; run < runs; ++run) {
        onLinux.push_back(untilAPressWorks<desktop::Editor>(linux));
        underWine.push_back(untilAPressWorks<windows::Editor>(wine));
    }
    bench::report("start to the first working press, Linux", bench::median(onLinux), "ms");
    bench::report(
        "start to the first working press, Windows under Wine", bench::median(underWine), "ms",
        QString::asprintf("%.1fx Linux", bench::median(underWine) / bench::median(onLinux))
            .toStdString());
}
