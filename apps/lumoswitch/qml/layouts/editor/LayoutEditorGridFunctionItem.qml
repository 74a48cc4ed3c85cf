import QtQuick 2.15

LayoutEditorGridGroupItem {
    lowerPoints: 13
    captions.upper.font.bold: true
}
