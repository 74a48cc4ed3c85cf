import QtQuick 2.15

TabbedPages {
    LazyPage { title: qsTr("Program settings"); source: "ProgramSettingsPage.qml" }
    LazyPage { title: qsTr("Speech"); source: "../communicator/settings/SpeechPage.qml" }
    LazyPage { title: qsTr("Pointer"); source: "../pointer/settings/PointerPage.qml" }
    LazyPage { title: qsTr("Auto clicker"); source: "../pointer/settings/AutoClickerPage.qml" }
    LazyPage { title: qsTr("Buttons"); source: "../buttons/ButtonsPage.qml" }
    LazyPage { title: qsTr("Colors"); source: "ColorsPage.qml" }
    LazyPage { title: qsTr("Fullscreen"); source: "../communicator/settings/FullscreenPage.qml" }
    LazyPage { title: qsTr("Environment control"); source: "../environment/page/EnvironmentPage.qml" }
    LazyPage { title: qsTr("Noise recognition"); source: "../noise/NoisePage.qml" }
}
