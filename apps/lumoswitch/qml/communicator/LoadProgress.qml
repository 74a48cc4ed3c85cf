import QtQuick 2.15

// Fills a cell from the left while the vocabulary is being read or written.
Rectangle {
    id: bar

    property Item over: null
    property int progress: 100

    x: over ? over.x : 0
    y: over ? over.y : 0
    width: over ? over.width * progress / 100 : 0
    height: over ? over.height : 0
    visible: progress < 100
    color: interfaceConfig.fsTargeted
    opacity: 0.3

    Connections {
        target: suggestionsModule

        function onFileOperationProgress(prog) { bar.progress = prog }
        function onAllActionsDone() { bar.progress = 100 }
    }
}
