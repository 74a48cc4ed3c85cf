#include "lumofw/audio/io/debug_recording.h"

#include "lumofw/audio/io/wav.h"
#include "lumofw/base/clock.h"
#include "lumofw/base/trace.h"

namespace lumofw {

bool DebugAudioSettings::set(std::string_view name, const LumofwJsonValue *value)
{
    const char *text = lumofw_json_get_string(value, nullptr);
    if (name == "debugAudioDir")
        folder = text ? std::optional<std::string>(text) : std::nullopt;
    else if (name == "debugAudioFile")
        file = text ? text : "";
    else if (name == "debugAudioOneShot")
        oneShot = lumofw_json_get_bool(value, false);
    else
        return false;
    return true;
}

std::string DebugAudioSettings::fileNameFor(const std::string &instanceName) const
{
    if (!folder)
        return file;
    return *folder + (folder->empty() ? "" : "/") + instanceName
           + localTimeText("-%04d-%02d-%02d-%02d-%02d-%02d-%03d.wav");
}

std::unique_ptr<DebugRecording> DebugRecording::open(const std::string &name, PcmFormat format,
                                                     const char *tag)
{
    if (name.empty())
        return nullptr;
    FilePtr file(lumofw_fopen(name.c_str(), "w+b"));
    if (!file) {
        LUMOFW_LOG_WARN(tag, "Cannot open debug file: '%s'", name.c_str());
        return nullptr;
    }
    return std::make_unique<DebugRecording>(name, format, std::move(file));
}

DebugRecording::DebugRecording(std::string name, PcmFormat format, FilePtr file)
    : m_name(std::move(name))
    , m_format(format)
    , m_file(std::move(file))
{
    writeHeader();
}

DebugRecording::~DebugRecording()
{
    writeHeader();
}

void DebugRecording::writeHeader()
{
    lumofw_wav_write_header(m_file.get(), m_format.channels, m_format.rate, 16);
}

std::string localTimeText(const char *format)
{
    LumofwDateTime now{};
    lumofw_local_time(&now);
    char text[64];
    std::snprintf(text, sizeof text, format, now.year, now.month, now.day, now.hour, now.minute,
                  now.second, now.milliseconds);
    return text;
}

} // namespace lumofw
