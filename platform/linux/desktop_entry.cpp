#include "platform/linux/desktop_entry.h"

#include <fstream>
#include <utility>

namespace platform {
namespace {

std::string trimmed(const std::string &text)
{
    const char *const blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string unescaped(const std::string &value)
{
    static const std::map<char, char> escapes{
        {'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};

    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        const bool isEscape = value[i] == '\\' && escapes.count(value[i + 1]);
        text += isEscape ? escapes.at(value[++i]) : value[i];
    }
    return text;
}

} // namespace

DesktopEntry::DesktopEntry(const std::filesystem::path &path)
{
    std::ifstream file(path);
    bool inMainGroup = false;
    for (std::string line; std::getline(file, line);) {
        line = trimmed(line);
        const size_t equals = line.find('=');
        if (line[0] == '[')
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line[0] != '#' && equals != std::string::npos)
            m_values[trimmed(line.substr(0, equals))] = unescaped(trimmed(line.substr(equals + 1)));
    }
}

std::string DesktopEntry::value(const std::string &key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : found->second;
}

std::vector<std::string> DesktopEntry::command() const
{
    std::vector<std::string> arguments;
    std::string argument;
    bool started = false;
    bool quoted = false;

    const std::string exec = value("Exec") + ' ';
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (c == ' ' && !quoted) {
            if (std::exchange(started, false))
                arguments.push_back(std::exchange(argument, {}));
        } else if (c == '%' && exec[i + 1] != '%') {
            i += exec[i + 1] != ' '; // a place for documents, of which there are none
        } else {
            started = true;
            if (c == '"')
                quoted = !quoted;
            else
                argument += c == '%' || c == '\\' ? exec[++i] : c;
        }
    }
    return quoted ? std::vector<std::string>() : arguments;
}

std::string DesktopEntry::quoteArgument(const std::string &argument)
{
    // Escaped twice: as an argument, and as a value of the file.
    static const std::map<char, std::string> escapes{{'"', R"(\\")"}, {'`', R"(\\`)"},
                                                     {'$', R"(\\$)"}, {'\\', R"(\\\\)"},
                                                     {'\n', R"(\n)"}, {'%', "%%"}};

    std::string quoted = "\"";
    for (const char c : argument)
        quoted += escapes.count(c) ? escapes.at(c) : std::string(1, c);
    return quoted + '"';
}

} // namespace platform
