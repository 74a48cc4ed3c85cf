#include "lumofw/audio/noise/front_end.h"

#include "lumofw/base/memory.h"
#include "lumofw/base/trace.h"

#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>

#include <algorithm>
#include <cstdarg>
#include <mutex>

namespace lumofw {
namespace {

constexpr std::size_t cepstraPerFrame = featureDimension + 1;
constexpr std::size_t framesPerCall = 16;
using Cepstra = std::array<mfcc_t, cepstraPerFrame>;

int traceLevelOf(err_lvl_t level)
{
    switch (level) {
    case ERR_WARN:
        return LUMOFW_LEVEL_WARN;
    case ERR_ERROR:
        return LUMOFW_LEVEL_ERROR;
    case ERR_FATAL:
        return LUMOFW_LEVEL_FATAL;
    default:
        return LUMOFW_LEVEL_DEBUG;
    }
}

void traceMessage(void *, err_lvl_t level, const char *format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    LUMOFW_LOG("SphinxBase", traceLevelOf(level), "%s", text);
}

void routeLogToTrace()
{
    err_set_logfp(nullptr); // some of its output bypasses the callback
    err_set_callback(traceMessage, nullptr);
}

} // namespace

void FrontEnd::Deleter::operator()(fe_s *frontEnd) const
{
    fe_free(frontEnd);
}

int FrontEnd::init()
{
    // The library keeps its log and its frequency warp in globals.
    static std::mutex libraryMutex;
    const std::lock_guard lock(libraryMutex);
    static std::once_flag routed;
    std::call_once(routed, routeLogToTrace);

    // Left to itself it would drop the silent frames, which training needs.
    const Handle<cmd_ln_t, cmd_ln_free_r> configuration(cmd_ln_init(
        nullptr, fe_get_args(), TRUE, "-samprate", "16000", "-lowerf", "130", "-upperf", "6800",
        "-transform", "dct", "-remove_dc", "yes", "-remove_silence", "no", nullptr));
    if (!configuration)
        return LUMOFW_ERROR_NO_MEMORY;
    m_frontEnd.reset(fe_init_auto_r(configuration.get()));
    if (m_frontEnd && std::size_t(fe_get_output_size(m_frontEnd.get())) != cepstraPerFrame)
        m_frontEnd.reset();
    return m_frontEnd ? LUMOFW_OK : LUMOFW_ERROR_INTERNAL;
}

int FrontEnd::startUtterance()
{
    // Or its noise suppression would colour this sound with the one before, however long ago.
    if (m_frontEnd)
        fe_start_stream(m_frontEnd.get());
    const bool started = m_frontEnd && fe_start_utt(m_frontEnd.get()) >= 0;
    LUMOFW_LOG_DEBUG(noiseRecTag, "fe_start_utt() done (%s).", started ? "OK" : "FAIL");
    if (started)
        return LUMOFW_OK;
    LUMOFW_LOG_ERROR(noiseRecTag, "fe_start_utt() failed.");
    return LUMOFW_ERROR_INTERNAL;
}

int FrontEnd::process(const std::int16_t *samples, std::size_t count, const FrameHandler &handle)
{
    std::array<Cepstra, framesPerCall> frames;
    std::array<mfcc_t *, framesPerCall> rows;
    std::transform(frames.begin(), frames.end(), rows.begin(),
                   [](Cepstra &frame) { return frame.data(); });

    while (count > 0) {
        int32 produced = framesPerCall;
        if (fe_process_frames(m_frontEnd.get(), &samples, &count, rows.data(), &produced, nullptr)
            < 0)
            return LUMOFW_ERROR_INTERNAL;
        for (std::size_t i = 0; i < std::size_t(produced); ++i) {
            LUMOFW_LOG_VERBOSE(noiseRecTag, "FEX: %s",
                               valuesText(rows[i], cepstraPerFrame).c_str());
            Features features;
            std::copy(frames[i].begin() + 1, frames[i].end(), features.begin());
            if (const int status = handle(features))
                return status;
        }
    }
    return LUMOFW_OK;
}

void FrontEnd::endUtterance()
{
    Cepstra last;
    int32 produced = 0;
    fe_end_utt(m_frontEnd.get(), last.data(), &produced);
}

} // namespace lumofw
