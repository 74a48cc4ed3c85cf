#pragma once

#include <algorithm>
#include <cstdint>

namespace lumofw {

/// A second-order band-pass that keeps mains hum and rumble from counting as sound.
class PreFilter
{
public:
    static constexpr unsigned rate = 16000; ///< the only one that its coefficients suit

    std::int16_t operator()(std::int16_t x)
    {
        const std::int64_t s = (26069 * (x - m_x2) + 17721 * m_s1 - 6770 * m_s2) / 16384;
        m_x2 = m_x1;
        m_x1 = x;
        m_s2 = m_s1;
        m_s1 = s;
        return std::int16_t(std::clamp<std::int64_t>(s / 4, INT16_MIN, INT16_MAX));
    }

private:
    std::int64_t m_x1 = 0;
    std::int64_t m_x2 = 0;
    std::int64_t m_s1 = 0;
    std::int64_t m_s2 = 0;
};

} // namespace lumofw
