#pragma once

#include <cstdint>

struct LumofwDateTime
{
    std::uint8_t day;   ///< from 1
    std::uint8_t month; ///< from 1
    std::uint16_t year;
    std::uint8_t weekday; ///< 0 is Monday
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
    std::uint16_t milliseconds;
};

/// Reads the local date and time; returns a status code.
int lumofw_local_time(LumofwDateTime *time);

/// Milliseconds of a clock that never jumps.
std::uint64_t lumofw_tick();
