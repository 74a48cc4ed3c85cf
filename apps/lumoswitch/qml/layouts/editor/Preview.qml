import QtQuick 2.15
import "../nodes.js" as Nodes

// Shows a node by the LayoutEditorGridItem of its kind.
Loader {
    id: preview

    property var layout
    readonly property string kind: Nodes.kindOf(layout)
    readonly property var kinds: ({
        text: textKind, group: groupKind, "function": functionKind, image: imageKind
    })

    sourceComponent: {
        if (Nodes.keyboardKinds.includes(kind))
            return kinds[kind]
        Nodes.logUnknownKind(kind)
        return null
    }

    Component { id: textKind; LayoutEditorGridTextItem { layout: preview.layout } }
    Component { id: groupKind; LayoutEditorGridGroupItem { layout: preview.layout } }
    Component { id: functionKind; LayoutEditorGridFunctionItem { layout: preview.layout } }
    Component { id: imageKind; LayoutEditorGridImageItem { layout: preview.layout } }
}
