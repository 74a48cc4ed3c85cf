.pragma library

// The values of a button's `presSoundIndex`.
const name = 4
const custom = 5
const files = { 1: "keyPress.wav", 2: "keyPress2.wav", 3: "keyPress3.wav" }
