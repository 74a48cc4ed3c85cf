.pragma library

// A movement is a list of phases, each of which makes `rate` steps a second. One that has a `target` gets faster by
// `acceleration` with every step, and passes to the next phase when it has reached that rate.

function pointerPhases(settings) {
    return [{ rate: settings.slowSpeed, acceleration: settings.acceleration, target: settings.fastSpeed },
            { rate: settings.fastSpeed },
            { rate: settings.slowSpeed }]
}

function wheelPhases(settings) {
    return [{ rate: 1000 / settings.wheelDelay }]
}

// The state of a movement at its start. `wait` is the time until its next step.
function begin(phases) {
    return { phases: phases.slice(), stepsInPhase: 0, wait: 0 }
}

function isOver(movement) {
    return movement.phases.length === 0
}

function nextPhase(movement) {
    Object.assign(movement, begin(movement.phases.slice(1)))
}

// A press stops a movement that is still getting faster, and otherwise takes it to its next phase.
function press(movement) {
    if (movement.phases[0].target === undefined)
        nextPhase(movement)
    else
        movement.phases = []
}

// Lets time pass, and returns the number of steps that fell due.
function advance(movement, milliseconds) {
    const rounding = 1e-6
    let steps = 0
    while (!isOver(movement) && movement.wait <= milliseconds + rounding) {
        milliseconds -= movement.wait
        const phase = movement.phases[0]
        const rate = phase.rate + ++movement.stepsInPhase * (phase.acceleration ?? 0)
        if (rate + rounding >= phase.target) {
            nextPhase(movement)
        } else {
            // The limits are for damaged settings.
            movement.wait = 1000 / Math.max(0.1, Math.min(rate || 0, 1000))
            ++steps
        }
    }
    movement.wait -= milliseconds
    return steps
}
