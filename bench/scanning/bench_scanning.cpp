// How soon the on-screen keyboard is on the screen, and how true the scanning steps run.

#include "bench/report.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace desktop;

namespace {

constexpr int openings = 30;
constexpr int stepDelayMs = 1500;

/// The switch F5 and the middle of the screen, without the delay of a tool in between.
class Desk
{
public:
    void setSwitch(bool down)
    {
        XTestFakeKeyEvent(display(), XKeysymToKeycode(display(), XK_F5), down, CurrentTime);
        XSync(display(), False);
    }

    /// Whether a row of pixels through the middle holds anything but the plain desktop.
    bool showsWindow() const
    {
        constexpr int width = 200;
        XImage *image = XGetImage(display(), DefaultRootWindow(display()),
                                  (DisplayWidth(display(), 0) - width) / 2,
                                  DisplayHeight(display(), 0) / 2, width, 1, AllPlanes, ZPixmap);
        bool isWhite = false;
        for (int x = 0; x < width; ++x)
            isWhite |= (XGetPixel(image, x, 0) & 0xffffff) == 0xffffff;
        XDestroyImage(image);
        return isWhite;
    }

private:
    Display *display() const { return m_display.get(); }

    std::unique_ptr<Display, int (*)(Display *)> m_display{XOpenDisplay(nullptr), XCloseDisplay};
};

QJsonObject keyboardWithDelay(int delayMs)
{
    QJsonObject function = keyboardFunction();
    QJsonObject stepping = function["stepping"].toObject();
    stepping["stepping"] = QJsonObject{{"delay", delayMs}, {"firstStepDelay", 0}, {"repeats", 1}};
    function["stepping"] = stepping;
    return function;
}

void measureOpening()
{
    Program program;
    startWithSwitches(program, {switchOn(F5, "Key", keyboardWithDelay(50))});
    Desk desk;
    std::vector<double> samples;
    std::vector<double> work;
    for (int opening = 0; opening <= openings; ++opening) {
        waitFor("an empty desktop", [&] { return !desk.showsWindow(); });
        desk.setSwitch(true);
        QTest::qWait(150
                     + 7 * opening); // Not in step with the 50 ms between two looks at the keys.
        const double usedBefore = bench::cpuMilliseconds(program.pid());
        desk.setSwitch(false);
        const bench::Stopwatch released;
        while (!desk.showsWindow() && released.milliseconds() < patienceMs)
            QThread::msleep(1);
        samples.push_back(released.milliseconds());
        work.push_back(bench::cpuMilliseconds(program.pid()) - usedBefore);
    }
    bench::report("release to visible keyboard, first opening", samples.front(), "ms");
    samples.erase(samples.begin());
    bench::report("release to visible keyboard, median", bench::median(samples), "ms",
                  "floor 25: half the time between two looks at the keys");
    bench::report("release to visible keyboard, slowest", bench::percentile(samples, 100), "ms",
                  "floor 50, goal 150");
    bench::report("processor time of one opening, all threads", bench::median(work), "ms");
}

void measureSteps(const std::string &what, const QJsonObject &button, const QStringList &stops,
                  double ruleMs)
{
    Program program;
    startWithSwitches(program, {button}, {{"stepping", QJsonObject{{"delay", stepDelayMs}}}});
    tapKey("F5");
    program.element(stops.first());
    const QList<Element> elements = program.root().findAll(
        [&](const Element &element) { return stops.contains(element.name()); });

    std::vector<double> arrivals;
    const bench::Stopwatch clock;
    for (const Element &element : elements) {
        waitFor("the highlight", [&] { return element.is(Element::State::Focused); });
        arrivals.push_back(clock.milliseconds());
    }
    const double step = (arrivals.back() - arrivals.front()) / double(arrivals.size() - 1);
    const QString remark = QString::asprintf("%+.1f%% from the %.0f of its ticks, goal 3%%",
                                             100 * (step / ruleMs - 1), ruleMs);
    bench::report(what, step, "ms", remark.toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);

    measureOpening();
    measureSteps("step of the keyboard", switchOn(F5, "Key", keyboardWithDelay(stepDelayMs)),
                 {"c", "d", "e", "f", "Backspace"}, stepDelayMs + 50);
    measureSteps("step of the text dialog",
                 switchOn(F5, "Text", texts({"1", "2", "3", "4", "5", "6"})), {"3", "4", "5", "6"},
                 stepDelayMs + 100);
}
