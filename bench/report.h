#pragma once

// Measuring and printing, shared by the benchmarks.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {

class Stopwatch
{
public:
    double milliseconds() const
    {
        return std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

inline double percentile(std::vector<double> samples, double percent)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(std::size_t(double(samples.size() - 1) * percent / 100 + 0.5));
}

inline double median(const std::vector<double> &samples)
{
    return percentile(samples, 50);
}

inline double residentMegabytes(long long pid = getpid())
{
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(pid) + "/statm") >> total >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The processor time that a process has used so far, on all its threads.
inline double cpuMilliseconds(long long pid = getpid())
{
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid_t(pid), &clock) == 0)
        clock_gettime(clock, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

/// Prints one figure; the remark names its floor or its goal.
inline void report(const std::string &what, double value, const std::string &unit,
                   const std::string &remark = {})
{
    std::printf("%-58s %10.3f %-6s %s\n", what.c_str(), value, unit.c_str(), remark.c_str());
    std::fflush(stdout);
}

} // namespace bench
