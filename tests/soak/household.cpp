#include "soak/household.h"

#include "soak/xserver.h"
#include "support/desktop/switches.h"
#include "support/devices/storedtargets.h"
#include "support/sounds/sounds.h"

#include <QFileInfo>

using namespace desktop;
using namespace simulated;

namespace soak {
namespace {

/// 0 while it is not shown.
unsigned long communicatorWindow()
{
    return runTool("xdotool", {"search", "--onlyvisible", "--name", "^Communicator scanning$"})
        .toULong();
}

void disarmTheDesktop()
{
    putFile(QDir::home().filePath(".config/openbox/rc.xml"),
            "<openbox_config xmlns='http://openbox.org/3.4/rc'>"
            "<desktops><number>1</number></desktops>"
            "<keyboard><keybind key='A-Tab'><action name='NextWindow'/></keybind></keyboard>"
            "<mouse><context name='Client'><mousebind button='Left' action='Press'>"
            "<action name='Focus'/><action name='Raise'/></mousebind></context></mouse>"
            "</openbox_config>");
    runTool("openbox", {"--reconfigure"});
}

/// The tray shows itself again as it takes in an icon.
void hideTheTray(const InstalledProgram &program)
{
    program.waitUntilEditable();
    waitFor("the tray to go", [&] {
        runTool("xdotool", {"search", "--onlyvisible", "--class", "trayer", "windowunmap", "%@"});
        QTest::qWait(500);
        return !program.windows().contains("Sorvane Switch");
    });
}

} // namespace

InstalledProgram::InstalledProgram()
{
    runTool("cp", {"-aL", QFileInfo(file).path() + "/.", m_folder.path()});
    file = m_folder.filePath("lumoswitch");
}

QStringList InstalledProgram::windows() const
{
    return runTool("xdotool", {"search", "--onlyvisible", "--classname", "^lumoswitch$",
                               "getwindowname", "%@"})
        .split('\n', Qt::SkipEmptyParts);
}

bool InstalledProgram::showsCommunicator() const
{
    return communicatorWindow() != 0;
}

void InstalledProgram::closeCommunicator() const
{
    waitFor("the communicator to close", [] {
        const unsigned long window = communicatorWindow();
        if (window) {
            askToClose(window);
            QTest::qWait(200);
        }
        return !window;
    });
}

Household::Household()
{
    disarmTheDesktop();
    bus.plug(*box, zWaveBridge, 0);
    bus.plug(receiver->device(), radioReceiver, 1);
    gamepad.plug();
    bus.exposeTo(program.environment);
    gamepad.exposeTo(program.environment);
    for (const QString &name : favorites) {
        program.writeFile("../Velmora/Sorvane Switch/Shortcuts/" + name + ".desktop",
                          "[Desktop Entry]\nExec=true\nName=" + name.toUtf8() + '\n');
    }

    program.writeFile(QString("noiseModels/") + noiseModel, "1 0 0 0 0 0 0 0 0 0 0 0 0\n");
    sounds::writeWav(program.path("hum.wav").toStdString(),
                     sounds::singleTake(sounds::Kind::Hum, 1));

    QList<QJsonObject> entries;
    for (const Switch &each : switches + QList{typingProbe, communicatorProbe})
        entries.append(entryOf(each));
    QJsonObject config = generalSettings();
    config["targets"] = targets();
    config["telldusDevices"] = gatewayRecords(*gateway);
    startWithSwitches(program, entries, config);
    hideTheTray(program);
}

QJsonArray Household::targets() const
{
    QJsonObject blinds = codeSwitchTarget(Blinds, "Blinds", *gateway);
    blinds["cycles"] = 3;
    blinds["cyclePeriod"] = 500;
    return {codeSwitchTarget(Fan, "Fan", *gateway),
            lampTarget(Lamp, *gateway),
            storedTarget(Television, "Television", 4,
                         {{"gateway", transmitter->mac()}, {"command", "1A2B3C4D"}}),
            storedTarget(Heater, "Heater", 5, {{"groupNumber", 2}}),
            storedTarget(Socket, "Socket", 0, {{"position", 1}, {"key", "A"}}),
            blinds};
}

void Household::press(const Switch &which)
{
    if (which.source == Switch::Key)
        holdKey(which.key);
    else if (which.source == Switch::LeftMouse)
        holdMouse();
    else if (which.source == Switch::Radio && receiver)
        receiver->hold(radioKey);
    else if (which.source == Switch::Controller && gamepad.isPlugged())
        gamepad.hold({0});
    else if (which.source == Switch::Sound)
        runTool("timeout", {"5", "paplay", "--device=microphone", program.path("hum.wav")});
}

void Household::release(const Switch &which)
{
    if (which.source == Switch::Key)
        releaseKey(which.key);
    else if (which.source == Switch::LeftMouse)
        releaseMouse();
    else if (which.source == Switch::Radio && receiver)
        receiver->release();
    else if (which.source == Switch::Controller && gamepad.isPlugged())
        gamepad.release();
}

void Household::tap(const Switch &which, int heldMs)
{
    constexpr int polledSourceMs = 60;
    press(which);
    QTest::qWait(which.source < Switch::Radio ? heldMs : std::max(heldMs, polledSourceMs));
    release(which);
}

void Household::command(int button, Function function, const QString &target) const
{
    QStringList arguments{"-m", "-b", QString::number(button), "-f",
                          QString::number(int(function))};
    if (!target.isEmpty())
        arguments << "-t" << target;
    // With no instance to hand the command to, this start would stay.
    if (program.isRunning())
        program.runAgain(arguments);
}

} // namespace soak
