// How soon the communicator answers, judged by what is on the screen, and whether it leaks.

#include "bench/keyboard.h"
#include "bench/report.h"
#include "support/desktop/communicator.h"
#include "support/desktop/steps.h"
#include "support/desktop/switches.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace desktop;

namespace {

constexpr int repetitions = 20;
constexpr int openings = 500;

class Measurement
{
public:
    Measurement()
    {
        startWithSwitches(m_program, {switchOn(F5, "Communicator", {{"clickOnPress", true}})});
    }

    void measure()
    {
        bench::report("release to visible board, first opening", open(), "ms", "goal 500");
        const QRect phrases = place("Phrases");
        const QRect left = place("Left");
        const QRect letter = place("s");
        const QRect backspace = place("Backspace");
        m_exit = place("Exit");
        const QRect suggestions(0, left.y(), left.x(), left.height());
        m_program.waitForLog("trigram load result");
        QTest::qWait(2000);

        const double floor = median([&] { return click(left, left); });
        bench::report("click to visible cell, median", floor, "ms", "the floor of the next two");
        bench::report("letter to new suggestions, median", median([&] {
                          const double time = click(letter, suggestions);
                          click(backspace, suggestions);
                          return time;
                      }),
                      "ms", "goal 50");
        bench::report("change of screen, median", median([&] { return click(phrases, letter); }),
                      "ms", "goal 250");

        click(m_exit, m_middle);
        m_yes = place("Yes");
        click(m_yes, m_middle);
        std::vector<double> times;
        double before = 0;
        for (int opening = 0; opening < openings; ++opening) {
            times.push_back(open());
            click(m_exit, m_middle);
            click(m_yes, m_middle);
            if (opening == openings / 5)
                before = bench::residentMegabytes(m_program.pid());
        }
        bench::report("release to visible board, median", bench::median(times), "ms",
                      "floor 25, goal 500");
        bench::report("memory after 100 openings and closings", before, "MB");
        bench::report("memory after 500", bench::residentMegabytes(m_program.pid()), "MB",
                      "goal: the same");
    }

private:
    QRect place(const QString &name) const { return Communicator(m_program).cell(name).rect(); }

    template <typename Sample>
    static double median(Sample sample)
    {
        std::vector<double> samples;
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            QTest::qWait(400);
            samples.push_back(sample());
        }
        return bench::median(samples);
    }

    /// The row of pixels through the middle of `area`.
    QByteArray look(const QRect &area) const
    {
        XImage *image = XGetImage(m_display.get(), DefaultRootWindow(m_display.get()), area.x(),
                                  area.center().y(), uint(area.width()), 1, AllPlanes, ZPixmap);
        const QByteArray pixels(image->data, image->bytes_per_line);
        XDestroyImage(image);
        return pixels;
    }

    /// The time from giving the command until `area` looks different.
    double timeOf(const QByteArray &command, const QRect &area)
    {
        const QByteArray before = look(area);
        m_input.send(command);
        const bench::Stopwatch watch;
        while (look(area) == before && watch.milliseconds() < patienceMs)
            QThread::msleep(1);
        const double time = watch.milliseconds();
        QTest::qWait(60);
        return time;
    }

    double open()
    {
        m_input.send("keydown --delay 0 F5");
        return timeOf("keyup --delay 0 F5", m_middle);
    }

    double click(const QRect &cell, const QRect &changes)
    {
        const QPoint point = cell.center();
        m_input.send(QString("mousemove %1 %2").arg(point.x()).arg(point.y()).toLatin1());
        return timeOf("mousedown 1 mouseup 1", changes);
    }

    Program m_program;
    bench::Keyboard m_input;
    std::unique_ptr<Display, int (*)(Display *)> m_display{XOpenDisplay(nullptr), XCloseDisplay};
    const QRect m_middle{0, DisplayHeight(m_display.get(), 0) / 2, 600, 1};
    QRect m_exit;
    QRect m_yes;
};

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    Measurement().measure();
}
