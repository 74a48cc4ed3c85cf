#pragma once

#include "lumofw/audio/noise/features.h"

#include <cstdint>
#include <functional>
#include <memory>

struct fe_s;

namespace lumofw {

/// SphinxBase's MFCC front end: 16000 Hz mono samples in, 100 feature frames a second out.
/// Functions return status codes.
class FrontEnd
{
public:
    static constexpr unsigned rate = 16000;
    static constexpr int framesPerSecond = 100;

    /// Returns a status code; a failure ends the batch.
    using FrameHandler = std::function<int(const Features &)>;

    int init();
    bool isReady() const { return m_frontEnd != nullptr; }

    int startUtterance();
    int process(const std::int16_t *samples, std::size_t count, const FrameHandler &handle);
    /// Discards the last, partial frame.
    void endUtterance();

private:
    struct Deleter
    {
        void operator()(fe_s *frontEnd) const;
    };

    std::unique_ptr<fe_s, Deleter> m_frontEnd;
};

} // namespace lumofw
