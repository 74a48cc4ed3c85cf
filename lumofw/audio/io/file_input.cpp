#include "lumofw/audio/io/file_input.h"

#include "lumofw/audio/path/path.h"
#include "lumofw/base/trace.h"

namespace lumofw {
namespace {

constexpr char tag[] = "LumofwAudio/FileIn";

} // namespace

int FileInput::setParameter(std::string_view name, const LumofwJsonValue *value)
{
    return setFileNameParameter(name, value, m_fileName);
}

int FileInput::setFormat(PcmFormat format)
{
    m_format = format;
    return createRing(ringSizeFor(format, pollPeriodMs));
}

int FileInput::start()
{
    if (m_fileName.empty()) {
        LUMOFW_LOG_ERROR(tag, "Can't start: no input file configured.");
        return LUMOFW_ERROR_INVALID;
    }
    SoundFile file(m_fileName);
    if (!file.isOpen()) {
        LUMOFW_LOG_ERROR(tag, "Can't open file '%s'", m_fileName.c_str());
        return LUMOFW_ERROR_IO;
    }
    if (const int status = file.isWav() ? checkHeader(file) : LUMOFW_OK)
        return status;
    if (const int status = startChain())
        return status;
    m_file = std::move(file);
    lumofw_audio_module_set_timer(this, pollPeriodMs);
    return LUMOFW_OK;
}

int FileInput::checkHeader(SoundFile &file) const
{
    LumofwWavHeader header;
    if (const int status = file.readHeader(&header)) {
        LUMOFW_LOG_ERROR(tag, "Can't read file '%s'", m_fileName.c_str());
        return status;
    }
    if (header.format == LUMOFW_WAV_PCM && header.bitsPerSample == 16
        && PcmFormat{header.sampleRate, header.channels} == m_format)
        return LUMOFW_OK;
    LUMOFW_LOG_ERROR(tag, "The file '%s' does not match the requested format", m_fileName.c_str());
    return LUMOFW_ERROR_INVALID;
}

bool FileInput::stop(unsigned flags)
{
    m_file.reset();
    lumofw_audio_module_set_timer(this, 0);
    lumofw_audio_module_stop_output(this, flags);
    return true;
}

void FileInput::timerTick()
{
    if (!m_file) {
        LUMOFW_LOG_ERROR(tag, "File not specified!");
        lumofw_audio_path_stop(path, LUMOFW_STOP_ERROR | LUMOFW_STOP_ABORT);
        return;
    }
    const bool wasAtEnd = m_file->atEnd();
    m_file->readInto(ring(), this);
    const std::size_t fill = ring()->fill;
    handOn();

    // The chain may have left frames for a later turn: it has them all once it takes no more.
    if (wasAtEnd && isRunning() && ring()->fill == fill)
        lumofw_audio_path_stop(path, LUMOFW_STOP_NORMAL);
}

} // namespace lumofw
