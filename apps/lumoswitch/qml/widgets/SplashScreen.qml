import QtQuick 2.15
import UINative 1.0

NoticeScreen {
    width: Math.max(UINative.scaleX(300), neededWidth)
    headline: systemTasksModule.getProgramName()
    detail: qsTr("Program version") + " " + Qt.application.version
}
