#pragma once

#include "platform/hooks.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

constexpr int F5 = 116;

/// Swallows the given codes, and writes down what it is shown: a code for down, its negative for
/// up.
class RecordingFilter final : public platform::InputFilter
{
public:
    explicit RecordingFilter(std::set<int> codes = {})
        : m_codes(std::move(codes))
    {}

    bool swallows(const platform::InputEvent &event) override
    {
        const std::lock_guard lock(m_mutex);
        (event.injected ? m_injected : m_real).push_back(event.down ? event.code : -event.code);
        return m_codes.count(event.code);
    }

    std::set<int> interceptedCodes() override { return m_codes; }

    std::vector<int> injected() const
    {
        const std::lock_guard lock(m_mutex);
        return m_injected;
    }

    std::vector<int> real() const
    {
        const std::lock_guard lock(m_mutex);
        return m_real;
    }

private:
    const std::set<int> m_codes;
    mutable std::mutex m_mutex;
    std::vector<int> m_injected;
    std::vector<int> m_real;
};

template <typename Condition>
bool eventually(Condition condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(30);
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(2));
    }
    return true;
}
