import QtQuick 2.15

// A cell with a bold symbol over a smaller name.
LayoutGroupGridSteppingItem {
    lowerPoints: 14
    captions.upper.font.bold: true
}
