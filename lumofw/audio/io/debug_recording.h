#pragma once

#include "lumofw/audio/path/module.h"
#include "lumofw/base/file.h"

#include <optional>

namespace lumofw {

/// Where a module is asked to keep a copy of its input.
struct DebugAudioSettings
{
    /// Takes "debugAudioDir", "debugAudioFile" or "debugAudioOneShot"; false for any other name.
    bool set(std::string_view name, const LumofwJsonValue *value);

    /// The file for a recording that begins now: a time-stamped one if there is a folder. Empty
    /// when none is wanted.
    std::string fileNameFor(const std::string &instanceName) const;

    std::optional<std::string> folder;
    std::string file;
    bool oneShot = false;
};

/// A WAV file that is being recorded. Its header is completed when it goes.
class DebugRecording
{
public:
    /// Null for an empty name, and (with a warning under `tag`) when the file cannot be written.
    static std::unique_ptr<DebugRecording> open(const std::string &name, PcmFormat format,
                                                const char *tag);

    DebugRecording(std::string name, PcmFormat format, FilePtr file);
    ~DebugRecording();

    const std::string &name() const { return m_name; }
    std::FILE *file() const { return m_file.get(); }

private:
    void writeHeader();

    std::string m_name;
    PcmFormat m_format;
    FilePtr m_file;
};

/// The local time, through a format that takes year, month, day, hour, minute, second and
/// millisecond as integers.
std::string localTimeText(const char *format);

} // namespace lumofw
