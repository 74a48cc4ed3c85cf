#include "support/desktop/communicator.h"

#include "support/desktop/user.h"
#include "support/desktop/waiting.h"

#include <csignal>

namespace desktop {

namespace {

constexpr int stepMs = 350;
/// A press is made only this early in a step, which leaves the program the rest to take it in.
constexpr int earlyMs = 150;

} // namespace

QJsonObject briskCommunicator()
{
    const QJsonObject stepping{
        {"delay", stepMs}, {"repeats", 50}, {"repressTime", 100}, {"longPress", patienceMs}};
    return {{"stepping", stepping}, {"currentLetterState", 2}};
}

Communicator::Communicator(const Program &program, QString switchKey)
    : m_program(program)
    , m_switchKey(std::move(switchKey))
{}

Element Communicator::window() const
{
    for (const Element &child : m_program.root().children()) {
        if (child.name() == "Communicator scanning" && child.is(Element::State::Showing))
            return child;
    }
    return {};
}

Element Communicator::cell(const QString &name) const
{
    Element found;
    waitFor("the cell " + name, [&] { return bool(found = window().find(name, "push button")); });
    return found;
}

void Communicator::click(const QStringList &names) const
{
    for (const QString &name : names)
        cell(name).click();
}

void Communicator::scanTo(const QStringList &names)
{
    for (const QString &name : names) {
        const Element target = cell(name);
        m_sinceElsewhere.start();
        tapKey(m_switchKey);
        pressOn(target);
        // The first cell of a row is met in the second round.
        waitFor("the row of " + name + " to be taken", [&] {
            m_sinceElsewhere.start();
            return !target.is(Element::State::Focused);
        });
        pressOn(target);
        waitFor(name + " to be taken",
                [&] { return !isOpen() || !target.is(Element::State::Selected); });
    }
}

/// The program is held still while the switch is pressed, so that the highlight stays where it was
/// seen however loaded the machine is. A chance missed comes round again.
void Communicator::pressOn(const Element &target)
{
    const auto pid = pid_t(m_program.pid());
    waitFor("the highlight to reach " + target.name(), [&] {
        QElapsedTimer asked;
        asked.start();
        if (!target.is(Element::State::Focused)) {
            m_sinceElsewhere = asked;
            return false;
        }
        ::kill(pid, SIGSTOP);
        const bool isInTime = m_sinceElsewhere.elapsed() < earlyMs;
        if (isInTime)
            tapKey(m_switchKey);
        ::kill(pid, SIGCONT);
        return isInTime;
    });
}

} // namespace desktop
