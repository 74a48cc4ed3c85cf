NoticeScreen {
    headline: qsTr("Saving vocabulary")
}
