#include "lumofw/base/clock.h"

#include "lumofw/base/status.h"
#include "platform/c_runtime.h"

#include <chrono>

using namespace std::chrono;

int lumofw_local_time(LumofwDateTime *time)
{
    if (!time)
        return LUMOFW_ERROR_INVALID;
    const auto now = system_clock::now();
    const auto wholeSeconds = floor<seconds>(now);
    const auto local = platform::localTime(system_clock::to_time_t(wholeSeconds));
    if (!local)
        return LUMOFW_ERROR_IO;

    time->day = static_cast<std::uint8_t>(local->tm_mday);
    time->month = static_cast<std::uint8_t>(local->tm_mon + 1);
    time->year = static_cast<std::uint16_t>(local->tm_year + 1900);
    time->weekday = static_cast<std::uint8_t>((local->tm_wday + 6) % 7);
    time->hour = static_cast<std::uint8_t>(local->tm_hour);
    time->minute = static_cast<std::uint8_t>(local->tm_min);
    time->second = static_cast<std::uint8_t>(local->tm_sec);
    time->milliseconds = static_cast<std::uint16_t>((now - wholeSeconds) / 1ms);
    return LUMOFW_OK;
}

std::uint64_t lumofw_tick()
{
    return steady_clock::now().time_since_epoch() / 1ms;
}
