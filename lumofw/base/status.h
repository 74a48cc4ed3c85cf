#pragma once

/// What the framework's functions return: 0 for success, a negative code for a failure.
enum LumofwStatus : int {
    LUMOFW_OK = 0,
    LUMOFW_ERROR_NO_MEMORY = -1,
    LUMOFW_ERROR_INVALID = -2,         ///< invalid argument, wrong state, or item not found
    LUMOFW_ERROR_NO_TLS_INDEX = -3,    ///< no thread-local storage index available
    LUMOFW_ERROR_NOTHING_TO_PLAY = -4, ///< audio player started without a sound
    LUMOFW_ERROR_BUSY = -5,            ///< already started or already in progress
    LUMOFW_ERROR_DEVICE = -6,          ///< the sound device cannot be opened
    LUMOFW_ERROR_CLOSED = -7,          ///< the queue accepts no more messages, or a wait failed
    LUMOFW_ERROR_DROPPED = -8,         ///< message discarded because its thread's loop ended
    LUMOFW_ERROR_UNSUPPORTED = -9,     ///< value or format not supported
    LUMOFW_ERROR_TOO_LONG = -10,       ///< formatted text too long
    LUMOFW_ERROR_IO = -11,             ///< system or file input/output failure
    LUMOFW_ERROR_UNKNOWN_SOUND = -13,  ///< the sound is unknown or its file cannot be opened
    LUMOFW_ERROR_TRAINING_ENDED = -18, ///< training data collection has already ended
    LUMOFW_ERROR_INTERNAL = -999,      ///< internal failure of the noise recogniser
};
