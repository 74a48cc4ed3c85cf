import Buttons 1.0

// A function that the all-in-one function offers, under a name and a picture that the user may replace.
SystemDefinedStepingTarget {
    property int functionNumber: targetId
    property string defaultName
    property string defaultImage

    function rename(text) {
        name = text
        nameIsDefault = text === defaultName
    }

    function setPicture(source) {
        image = source
        imageIsDefault = source === defaultImage
    }

    name: defaultName
    image: defaultImage
}
