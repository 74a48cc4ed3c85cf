#include "lumofw/audio/io/file_output.h"

#include "lumofw/audio/io/sound_file.h"
#include "lumofw/audio/path/path.h"
#include "lumofw/base/trace.h"

namespace lumofw {
namespace {

constexpr char tag[] = "LumofwAudio/FileOut";

} // namespace

int FileOutput::setParameter(std::string_view name, const LumofwJsonValue *value)
{
    return setFileNameParameter(name, value, m_fileName);
}

int FileOutput::setFormat(PcmFormat format)
{
    return format.channels == 1 ? LUMOFW_OK : LUMOFW_ERROR_INVALID;
}

int FileOutput::start()
{
    if (m_fileName.empty()) {
        LUMOFW_LOG_ERROR(tag, "Can't start: no output file configured.");
        return LUMOFW_ERROR_INVALID;
    }
    FilePtr file(lumofw_fopen(m_fileName.c_str(), "wb"));
    if (!file) {
        LUMOFW_LOG_ERROR(tag, "Can't open file '%s'", m_fileName.c_str());
        return LUMOFW_ERROR_IO;
    }
    if (const int status = lumofw_audio_module_start_output(this))
        return status;
    m_file = std::move(file);
    lumofw_audio_module_request_process(this);
    return LUMOFW_OK;
}

bool FileOutput::stop(unsigned flags)
{
    m_file.reset();
    lumofw_audio_module_stop_output(this, flags);
    return true;
}

void FileOutput::dataAvailable(LumofwRingBuffer *ring)
{
    if (m_file
        && (!writeOut(lumofw_ring_region(ring, this), regionLength, m_file.get())
            || std::fflush(m_file.get()) != 0)) {
        LUMOFW_LOG_ERROR(tag, "Can't write file '%s'", m_fileName.c_str());
        lumofw_audio_path_stop(path, LUMOFW_STOP_ERROR | LUMOFW_STOP_ABORT);
        return;
    }
    lumofw_ring_pass(ring, this, regionLength);
    if (!output) // otherwise the pace is for the modules below to set
        lumofw_audio_module_request_process(this);
}

} // namespace lumofw
