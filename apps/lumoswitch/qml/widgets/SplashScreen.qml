import QtQuick 2.15
import UINative 1.0

NoticeScreen {
    id: splashScreen

    // The screen has been painted, or has waited long enough for a desktop that paints nothing.
    signal painted()

    width: Math.max(UINative.scaleX(300), neededWidth)
    headline: systemTasksModule.getProgramName()
    detail: qsTr("Program version") + " " + Qt.application.version
    onFrameSwapped: wait.interval = 1

    Timer { id: wait; interval: 1000; running: splashScreen.visible; onTriggered: splashScreen.painted() }
}
