#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

/// A ".desktop" file, this system's shortcut. One that cannot be read has no values.
class DesktopEntry
{
public:
    explicit DesktopEntry(const std::filesystem::path &path);

    /// A value of the main group, empty when it is missing.
    std::string value(const std::string &key) const;

    /// The program and the arguments of "Exec", for a start without documents.
    std::vector<std::string> command() const;

    /// An argument as it has to be written in "Exec".
    static std::string quoteArgument(const std::string &argument);

private:
    std::map<std::string, std::string> m_values;
};

} // namespace platform
