#pragma once

#include "soak/everyfunction.h"
#include "support/desktop/loginmanager.h"
#include "support/desktop/steps.h"
#include "support/devices/gamepad.h"
#include "support/devices/radioreceiver.h"
#include "support/devices/simulatedgateway.h"
#include "support/devices/simulatedtransmitter.h"
#include "support/devices/usbbus.h"

#include <optional>

namespace soak {

/// The program as a copy, which a build that is made during a long run leaves alone.
class InstalledProgram : public desktop::Program
{
public:
    InstalledProgram();

    /// The titles of its windows on the screen.
    QStringList windows() const;
    bool showsCommunicator() const;
    void closeCommunicator() const;

private:
    QTemporaryDir m_folder;
};

/// The running program with every switch, among one device of each kind, on a desktop where no
/// click can end anything for good: it has no menus, the tray icon is out of reach, and powering
/// off reaches a stand-in.
class Household
{
public:
    Household();

    void press(const Switch &which);
    void release(const Switch &which);
    void tap(const Switch &which, int heldMs = 0);
    /// Starts the program with an outside command; the button -1 stands for the device list.
    void command(int button, Function function, const QString &target = {}) const;

    simulated::UsbBus bus;
    simulated::Gamepad gamepad;
    std::optional<simulated::Gateway> gateway{std::in_place};
    std::optional<simulated::Transmitter> transmitter{std::in_place};
    std::optional<simulated::ZWaveBox> box{std::in_place};
    std::optional<simulated::RadioReceiver> receiver{std::in_place};
    desktop::LoginManager loginManager;
    InstalledProgram program;

private:
    QJsonArray targets() const;
};

} // namespace soak
