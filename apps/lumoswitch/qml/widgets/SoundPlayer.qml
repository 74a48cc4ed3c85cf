import QtMultimedia 5.15

Audio {
    function playFromStart() {
        stop()
        play()
    }

    onError: console.log("Error: could not play " + source + ": " + errorString)
}
