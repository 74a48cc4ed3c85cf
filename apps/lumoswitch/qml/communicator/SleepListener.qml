import QtQuick 2.15
import Shutdown 1.0

// Keeps the communicator closed while the monitor is off.
SleepSignaler {
    required property FullScreenGrid grid
    property bool hasFullScreen: false
    property bool usedDefaultLeft: false

    onGoingToSleep: {
        // Closing would silence a call for help that nobody has answered.
        if (grid.visible && grid.communicator.alarmPlaying)
            return
        hasFullScreen = hasFullScreen || grid.visible
        usedDefaultLeft = grid.useDefaultLeft
        grid.closeFullScreen(true)
    }

    // The press that woke the monitor may have opened something already.
    onWakingUp: {
        if (hasFullScreen && grid.wakeFunction && switchContainer.allowFullscreenToOpen()) {
            grid.wakeFunction(grid.speakOutput)
            grid.useDefaultLeft = usedDefaultLeft
        }
        hasFullScreen = false
    }
}
