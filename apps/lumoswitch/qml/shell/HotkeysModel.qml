import QtQuick 2.15

// The preset hotkeys. `vkcode` is the Windows virtual-key code and `eventKey` Qt's code of the same key.
ListModel {
    // The index of the preset with these { eventKey, alt, shift, ctrl, windows }, or -1.
    function checkIfPredefined(clickParameters) {
        const wanted = clickParameters ?? {}
        for (let index = 0; index < count; ++index) {
            const preset = get(index)
            if (preset.eventKey === wanted.eventKey && preset.useAlt === Boolean(wanted.alt)
                    && preset.useShift === Boolean(wanted.shift) && preset.useCtrl === Boolean(wanted.ctrl)
                    && preset.useWindows === Boolean(wanted.windows))
                return index
        }
        return -1
    }

    ListElement {
        text: qsTr("Paste"); keyText: "V"; vkcode: 0x56; eventKey: Qt.Key_V
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-clipboard-4.svg"
    }
    ListElement {
        text: qsTr("Copy"); keyText: "C"; vkcode: 0x43; eventKey: Qt.Key_C
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-copy-13.svg"
    }
    ListElement {
        text: qsTr("Cut"); keyText: "X"; vkcode: 0x58; eventKey: Qt.Key_X
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-cut-1.svg"
    }
    ListElement {
        text: qsTr("Undo"); keyText: "Z"; vkcode: 0x5A; eventKey: Qt.Key_Z
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-undo-4.svg"
    }
    ListElement {
        text: qsTr("Redo"); keyText: "Y"; vkcode: 0x59; eventKey: Qt.Key_Y
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "040050-redo.svg"
    }
    ListElement {
        text: qsTr("Print"); keyText: "P"; vkcode: 0x50; eventKey: Qt.Key_P
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "050000-fax.svg"
    }
    ListElement {
        text: qsTr("Select all"); keyText: "A"; vkcode: 0x41; eventKey: Qt.Key_A
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "A.svg"
    }
    ListElement {
        text: qsTr("Find"); keyText: "F"; vkcode: 0x46; eventKey: Qt.Key_F
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "magnifying-glass-1294834.svg"
    }
    ListElement {
        text: qsTr("Open"); keyText: "O"; vkcode: 0x4F; eventKey: Qt.Key_O
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "open.svg"
    }
    ListElement {
        text: qsTr("Save"); keyText: "S"; vkcode: 0x53; eventKey: Qt.Key_S
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "save.svg"
    }
    ListElement {
        text: qsTr("New"); keyText: "N"; vkcode: 0x4E; eventKey: Qt.Key_N
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-plus-6.svg"
    }
    ListElement {
        text: qsTr("Show desktop"); keyText: "D"; vkcode: 0x44; eventKey: Qt.Key_D
        useCtrl: false; useAlt: false; useShift: false; useWindows: true; image: "iconmonstr-windows-os-3.svg"
    }
    ListElement {
        text: qsTr("Fullscreen"); keyText: "F"; vkcode: 0x46; eventKey: Qt.Key_F
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-resize-10.svg"
    }
    ListElement {
        text: qsTr("Refresh"); keyText: "F5"; vkcode: 0x74; eventKey: Qt.Key_F5
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-refresh-2.svg"
    }
    ListElement {
        text: qsTr("Escape"); keyText: "Escape"; vkcode: 0x1B; eventKey: Qt.Key_Escape
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: ""
    }
    ListElement {
        text: qsTr("Close tab"); keyText: "W"; vkcode: 0x57; eventKey: Qt.Key_W
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: ""
    }
    ListElement {
        text: qsTr("New tab"); keyText: "T"; vkcode: 0x54; eventKey: Qt.Key_T
        useCtrl: true; useAlt: false; useShift: false; useWindows: false; image: ""
    }
    ListElement {
        text: qsTr("Undo close tab"); keyText: "T"; vkcode: 0x54; eventKey: Qt.Key_T
        useCtrl: true; useAlt: false; useShift: true; useWindows: false; image: ""
    }
    ListElement {
        text: qsTr("Close window"); keyText: "F4"; vkcode: 0x73; eventKey: Qt.Key_F4
        useCtrl: false; useAlt: true; useShift: false; useWindows: false; image: "iconmonstr-x-mark-5.svg"
    }
    ListElement {
        text: qsTr("Show desktop"); keyText: "D"; vkcode: 0x44; eventKey: Qt.Key_D
        useCtrl: false; useAlt: false; useShift: false; useWindows: true; image: "iconmonstr-windows-os-3.svg"
    }
    ListElement {
        text: qsTr("Volume up"); keyText: qsTr("VolumeUp"); vkcode: 0xAF; eventKey: Qt.Key_VolumeUp
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-volume-control-11.svg"
    }
    ListElement {
        text: qsTr("Volume down"); keyText: qsTr("VolumeDown"); vkcode: 0xAE; eventKey: Qt.Key_VolumeDown
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-volume-control-13.svg"
    }
    ListElement {
        text: qsTr("Volume mute"); keyText: qsTr("VolumeMute"); vkcode: 0xAD; eventKey: Qt.Key_VolumeMute
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-audio-12.svg"
    }
    ListElement {
        text: qsTr("Play/Pause"); keyText: qsTr("MediaTogglePlayPause"); vkcode: 0xB3
        eventKey: Qt.Key_MediaTogglePlayPause
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "play_pause.svg"
    }
    ListElement {
        text: qsTr("Back"); keyText: qsTr("Back"); vkcode: 0xA6; eventKey: Qt.Key_Back
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-arrow-2-reverse.svg"
    }
    ListElement {
        text: qsTr("Forward"); keyText: qsTr("Forward"); vkcode: 0xA7; eventKey: Qt.Key_Forward
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-arrow-2.svg"
    }
    ListElement {
        text: qsTr("Open browser"); keyText: qsTr("HomePage"); vkcode: 0xAC; eventKey: Qt.Key_HomePage
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-networking-6.svg"
    }
    ListElement {
        text: qsTr("Open mail"); keyText: qsTr("LaunchMail"); vkcode: 0xB4; eventKey: Qt.Key_LaunchMail
        useCtrl: false; useAlt: false; useShift: false; useWindows: false; image: "iconmonstr-email-4.svg"
    }
    ListElement {
        text: qsTr("Window to left"); keyText: qsTr("Left"); vkcode: 0x25; eventKey: Qt.Key_Left
        useCtrl: false; useAlt: false; useShift: false; useWindows: true; image: ""
    }
    ListElement {
        text: qsTr("Window to right"); keyText: qsTr("Right"); vkcode: 0x27; eventKey: Qt.Key_Right
        useCtrl: false; useAlt: false; useShift: false; useWindows: true; image: ""
    }
    ListElement {
        text: qsTr("Window to up"); keyText: qsTr("Up"); vkcode: 0x26; eventKey: Qt.Key_Up
        useCtrl: false; useAlt: false; useShift: false; useWindows: true; image: ""
    }
    ListElement {
        text: qsTr("Window to down"); keyText: qsTr("Down"); vkcode: 0x28; eventKey: Qt.Key_Down
        useCtrl: false; useAlt: false; useShift: false; useWindows: true; image: ""
    }
    ListElement {
        text: qsTr("Magnifier"); keyText: qsTr("Plus"); vkcode: 0xBB; eventKey: Qt.Key_Plus
        useCtrl: false; useAlt: false; useShift: false; useWindows: true; image: "magnifying-glass-1294834.svg"
    }
    ListElement {
        text: qsTr("Close magnifier"); keyText: qsTr("Escape"); vkcode: 0x1B; eventKey: Qt.Key_Escape
        useCtrl: false; useAlt: false; useShift: false; useWindows: true; image: "magnifier_close.svg"
    }
}
