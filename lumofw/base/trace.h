#pragma once

// The framework's own log. It goes to the debugger output only.

enum LumofwTraceLevel : int {
    LUMOFW_LEVEL_DEBUG = 1,
    LUMOFW_LEVEL_VERBOSE = 2, ///< named "Info" like the next, but below the threshold
    LUMOFW_LEVEL_INFO = 3,
    LUMOFW_LEVEL_WARN = 4,
    LUMOFW_LEVEL_ERROR = 5,
    LUMOFW_LEVEL_FATAL = 6,
};

inline constexpr int LUMOFW_TRACE_THRESHOLD = LUMOFW_LEVEL_INFO;

/// Writes one line of at most 1023 bytes; `file` may be null. Call it through the macros below,
/// which apply the threshold before any argument is evaluated.
[[gnu::format(printf, 5, 6)]] void lumofw_log(const char *tag, int level, const char *file,
                                              int line, const char *format, ...);

#define LUMOFW_LOG(tag, level, ...)                                                                \
    do {                                                                                           \
        if ((level) >= LUMOFW_TRACE_THRESHOLD)                                                     \
            lumofw_log(tag, level, nullptr, 0, __VA_ARGS__);                                       \
    } while (false)

#define LUMOFW_LOG_DEBUG(tag, ...) LUMOFW_LOG(tag, LUMOFW_LEVEL_DEBUG, __VA_ARGS__)
#define LUMOFW_LOG_VERBOSE(tag, ...) LUMOFW_LOG(tag, LUMOFW_LEVEL_VERBOSE, __VA_ARGS__)
#define LUMOFW_LOG_INFO(tag, ...) LUMOFW_LOG(tag, LUMOFW_LEVEL_INFO, __VA_ARGS__)
#define LUMOFW_LOG_WARN(tag, ...) LUMOFW_LOG(tag, LUMOFW_LEVEL_WARN, __VA_ARGS__)
#define LUMOFW_LOG_ERROR(tag, ...) LUMOFW_LOG(tag, LUMOFW_LEVEL_ERROR, __VA_ARGS__)
#define LUMOFW_LOG_FATAL(tag, ...) LUMOFW_LOG(tag, LUMOFW_LEVEL_FATAL, __VA_ARGS__)
