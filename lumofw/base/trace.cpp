#include "lumofw/base/trace.h"

#include "lumofw/base/clock.h"
#include "lumofw/base/text.h"
#include "platform/debug_output.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::array levelNames{"Debug", "Info", "Info", "Warn", "Error", "FATAL"};

/// One line of the trace; what does not fit is cut off.
class Line
{
public:
    void append(const char *format, std::va_list arguments)
    {
        char *end = m_buffer.data() + std::strlen(m_buffer.data());
        std::vsnprintf(end, m_buffer.data() + m_buffer.size() - end, format, arguments);
    }

    [[gnu::format(printf, 2, 3)]] void print(const char *format, ...)
    {
        std::va_list arguments;
        va_start(arguments, format);
        append(format, arguments);
        va_end(arguments);
    }

    std::string finish() const
    {
        std::string_view text(m_buffer.data());
        if (text.size() > longest) {
            // Half a character at the cut would make the whole line invalid.
            std::size_t cut = longest;
            while (cut > 0 && lumofw::isContinuationByte(text[cut]))
                --cut;
            text = text.substr(0, cut);
        }
        while (!text.empty() && text.back() == '\n')
            text.remove_suffix(1);
        return std::string(text) + (text.size() < longest ? "\n" : "");
    }

private:
    static constexpr std::size_t longest = 1023;

    std::array<char, longest + 2> m_buffer{}; ///< also holds the first byte that is cut off
};

} // namespace

void lumofw_log(const char *tag, int level, const char *file, int line, const char *format, ...)
{
    if (level < LUMOFW_LEVEL_DEBUG || level > LUMOFW_LEVEL_FATAL)
        return;
    LumofwDateTime now{};
    lumofw_local_time(&now);

    Line output;
    if (file)
        output.print("%s(%d): ", file, line);
    output.print("%02u:%02u:%02u.%03u: %s: %s: ", unsigned{now.hour}, unsigned{now.minute},
                 unsigned{now.second}, unsigned{now.milliseconds}, tag,
                 levelNames[level - LUMOFW_LEVEL_DEBUG]);
    std::va_list arguments;
    va_start(arguments, format);
    output.append(format, arguments);
    va_end(arguments);

    if (const std::string text = output.finish(); lumofw::isValidUtf8(text))
        platform::writeDebugOutput(text);
}
