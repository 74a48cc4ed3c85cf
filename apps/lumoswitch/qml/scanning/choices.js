.pragma library

// The items of a choice are records with `name`, `image`, `active` and perhaps `targetId`.

const defaultPicture = "image://gfx/Ab.svg"

function activeItems(items) {
    return Array.from(items || []).filter(item => item && item.active)
}

function withoutSize(image) {
    return image.startsWith("image://") ? image.replace(/;\d+x\d+$/, "") : image
}

function hasPictures(items) {
    return activeItems(items).some(item => item.image && withoutSize(item.image) !== defaultPicture)
}

// The address of a picture at `side` pixels square. Only the image providers take a size.
function sizedPicture(image, side) {
    return image.startsWith("image://") ? `${withoutSize(image)};${side}x${side}` : image
}

function isSameItem(wanted, item) {
    return wanted.targetId !== undefined ? wanted.targetId === item.targetId
                                         : wanted.name === item.name
}
