#include "support/desktop/scanning.h"

#include "support/desktop/user.h"
#include "support/desktop/waiting.h"

#include <QElapsedTimer>

#include <csignal>

namespace desktop {

namespace {

constexpr int stepMs = 400;
/// A press is made only this early in a step, which leaves the program the rest to take it in.
constexpr double earlyInStep = 0.3;
/// What was seen longer ago than this may have moved on.
constexpr int freshMs = 80;

bool isHighlighted(const Element &element)
{
    return element.is(Element::State::Focused);
}

} // namespace

QJsonObject briskScanning()
{
    return {{"delay", stepMs}, {"firstStepDelay", 200}, {"repeats", 50}};
}

QJsonObject keyboardFunction(int layoutId)
{
    const QJsonObject unbound{{"delay", false}, {"firstStepDelay", false}, {"repeats", false}};
    return {{"layout", layoutId},
            {"stepping", QJsonObject{{"stepping", briskScanning()}, {"binds", unbound}}}};
}

ScanningWindow::ScanningWindow(const Program &program, QString switchKey, QString title)
    : m_program(program)
    , m_switchKey(std::move(switchKey))
    , m_title(std::move(title))
{}

void ScanningWindow::open() const
{
    if (!isOpen())
        tapKey(m_switchKey);
    waitFor(m_title + " to scan", [&] { return !window().findAll(isHighlighted).isEmpty(); });
}

void ScanningWindow::waitUntilClosed() const
{
    waitFor(m_title + " to close", [&] { return !isOpen(); });
}

void ScanningWindow::chooseEntry(const QString &name) const
{
    open();
    pressOn(element(name, "list item"), [&] { tapKey(m_switchKey); });
    waitUntilClosed();
}

void ScanningWindow::chooseCell(const QString &name) const
{
    open();
    const Element cell = element(name, "push button");
    pressOnCell(name, [&] { tapKey(m_switchKey); });
    // Either the window closes, or another grid takes this one's place.
    waitFor(name + " to be taken", [&] { return !isOpen() || !cell.is(Element::State::Selected); });
}

void ScanningWindow::holdCell(const QString &name) const
{
    open();
    pressOnCell(name, [&] { holdKey(m_switchKey); });
    waitUntilClosed();
    releaseKey(m_switchKey);
}

Element ScanningWindow::window() const
{
    for (const Element &child : m_program.root().children()) {
        if (child.name() == m_title && child.is(Element::State::Showing))
            return child;
    }
    return {};
}

Element ScanningWindow::element(const QString &name, const QString &role) const
{
    Element found;
    waitFor(name + " in " + m_title, [&] { return bool(found = window().find(name, role)); });
    return found;
}

void ScanningWindow::pressOnCell(const QString &name, const std::function<void()> &press) const
{
    const QList<Element> cells =
        window().findAll([](const Element &element) { return element.role() == "push button"; });
    const Element target = element(name, "push button");

    // The cells get their places with the next frame.
    int columns = 0;
    int index = 0;
    const auto areArranged = [&] {
        QList<QRect> places;
        for (const Element &cell : cells)
            places.append(cell.rect());
        columns = int(std::count_if(places.begin(), places.end(), [&](const QRect &place) {
            return place.y() == places.first().y();
        }));
        index = places.indexOf(target.rect());
        return index >= 0 && places.count(places.first()) == 1;
    };
    if (!waitFor("the cells to be arranged", areArranged))
        return;

    const bool isOnTop = index < columns;
    pressOn(cells[index % columns], [&] {
        if (cells.size() > columns)
            tapKey(m_switchKey);
        if (isOnTop)
            press();
    });
    if (!isOnTop)
        pressOn(target, press);
}

/// The program is held still while the switch is pressed, so that however long that takes on a
/// loaded machine, the highlight is still where it was seen. A chance missed comes round again.
void ScanningWindow::pressOn(const Element &target, const std::function<void()> &press) const
{
    const Element bar = element("Scanning step", "progress bar");
    const Element filled = bar.children().value(0);
    const auto pid = pid_t(m_program.pid());
    waitFor("the highlight to reach " + target.name(), [&] {
        QElapsedTimer age;
        age.start();
        if (filled.rect().width() > earlyInStep * bar.rect().width() || !isHighlighted(target))
            return false;
        ::kill(pid, SIGSTOP);
        const bool isInTime = age.elapsed() < freshMs;
        if (isInTime)
            press();
        ::kill(pid, SIGCONT);
        return isInTime;
    });
}

} // namespace desktop
