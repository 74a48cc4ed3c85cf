#include "soak/randomuser.h"

#include "soak/chance.h"
#include "soak/xserver.h"

#include <QDeadlineTimer>

using namespace desktop;

namespace soak {
namespace {

/// The pointer aids stay on the screen.
const QStringList standingWindows{"Pointer overlay"};

bool happensSoon(const std::function<bool()> &condition)
{
    for (const QDeadlineTimer deadline(4000); !deadline.hasExpired(); QTest::qWait(100)) {
        if (condition())
            return true;
    }
    return false;
}

} // namespace

RandomUser::RandomUser(Household &household)
    : m_household(household)
    , m_editor(std::in_place)
{}

void RandomUser::actFor(int seconds)
{
    for (const QDeadlineTimer end(seconds * 1000); !end.hasExpired(); ++m_actionCount) {
        if (!m_household.program.isRunning())
            return fail("The program has ended");
        act();
        QTest::qWait(percent(90) ? between(0, 700) : between(700, 2500));
    }
}

void RandomUser::act()
{
    if (percent(12)) {
        m_current = between(0, switches.size() - 1);
        // Its way out is hard to hit by chance, and it keeps most other functions from working.
        if (percent(60) && m_household.program.showsCommunicator())
            m_household.program.closeCommunicator();
    }

    const int choice = between(1, 100);
    if (choice <= 60)
        m_household.tap(switches[m_current]);
    else if (choice <= 70)
        m_household.tap(switches[m_current], between(100, 1800));
    else if (choice <= 77)
        pressTwoAtOnce();
    else if (choice <= 92)
        point();
    else
        sendCommand();
}

void RandomUser::pressTwoAtOnce()
{
    const Switch other = anyOf(switches);
    m_household.press(other);
    m_household.tap(switches[m_current], between(0, 300));
    m_household.release(other);
}

void RandomUser::point()
{
    // A short way may end on a dwell action, and the middle is where the windows open.
    const int reach = anyOf(std::array{90, 300, 800});
    const QPoint from = reach < 100 ? pointerPosition() : QPoint(800, 450);
    movePointer({std::max(0, from.x() + between(-reach, reach)),
                 std::max(0, from.y() + between(-reach, reach))});
}

void RandomUser::sendCommand()
{
    if (percent(15))
        return m_household.command(-1, Function::Key, QString::number(between(0, LastTarget + 1)));

    const int button = between(0, switches.size() - 1);
    auto function = Function(between(0, int(Function::Meta)));
    // What a command begins with the mouse, only that switch's own function could end.
    if (Switch{function, {}}.reachesTheMouse())
        function = switches[button].function;
    const QStringList targets{{}, {}, "0", "1", "2", "3", "4", "99", favorites.first()};
    m_household.command(button, function, anyOf(targets));
}

void RandomUser::comeToRest()
{
    QList<Switch> holders;
    std::copy_if(switches.begin(), switches.end(), std::back_inserter(holders),
                 std::mem_fn(&Switch::reachesTheMouse));

    const QDeadlineTimer deadline(10 * patienceMs);
    QDeadlineTimer waitForScans(2 * patienceMs);
    for (int attempt = 1; !QTest::currentTestFailed(); ++attempt) {
        if (!m_household.program.isRunning())
            return fail("The program has ended");
        const QString unrest = findUnrest();
        if (unrest.isEmpty())
            return;
        if (deadline.hasExpired()) {
            screenshot(QString("unrest ") + QTest::currentDataTag());
            return fail("The program does not come to rest: " + unrest);
        }

        if (attempt % 10 == 0)
            qInfo("Still not at rest: %s", qUtf8Printable(unrest));

        // Scans run out by themselves. A drag or a moving pointer waits for the user.
        if (unrest.startsWith("it shows") ? waitForScans.hasExpired() : attempt % 2 == 0) {
            waitForScans.setRemainingTime(patienceMs);
            point();
            // Three quick presses choose the first cell, which in a drag is the one that ends it.
            const bool isQuick = percent(60);
            const Switch holder =
                isQuick && percent(60) ? switchFor(Function::Mouse) : anyOf(holders);
            for (int presses = isQuick ? 3 : between(1, 3); presses > 0; --presses) {
                m_household.tap(holder);
                QTest::qWait(isQuick ? 80 : between(100, 900));
            }
        }
    }
}

QString RandomUser::findUnrest()
{
    const InstalledProgram &program = m_household.program;
    if (program.showsCommunicator())
        program.closeCommunicator();

    QStringList windows;
    const auto windowsAreGone = [&] {
        windows = program.windows();
        for (const QString &title : standingWindows)
            windows.removeAll(title);
        return windows.isEmpty();
    };
    if (!happensSoon(windowsAreGone))
        return "it shows " + windows.join(", ");
    if (!aSwitchTypes())
        return "a switch types nothing";
    if (const std::string held = heldInput(); !held.empty())
        return "it holds " + QString::fromStdString(held);

    // The communicator opens only while no shared window has an owner.
    m_household.tap(communicatorProbe);
    if (!happensSoon([&] { return program.showsCommunicator(); }))
        return "a hidden window has an owner";
    program.closeCommunicator();
    return {};
}

bool RandomUser::aSwitchTypes()
{
    // A new one, since the last may have been closed, hidden or filled with text.
    m_editor.emplace();
    m_household.tap(typingProbe);
    const auto listeningIsPaused = [this] { return m_editor->events().contains("press PgUp"); };
    happensSoon([&] { return m_editor->text().contains(probeMark) || listeningIsPaused(); });
    if (listeningIsPaused())
        runTool("xdotool", {"key", "Escape", "Escape", "Escape"});
    return m_editor->text().contains(probeMark);
}

} // namespace soak
