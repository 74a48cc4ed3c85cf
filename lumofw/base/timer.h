#pragma once

#include "lumofw/base/list.h"

#include <cstdint>

struct LumofwTimerList;
using LumofwTimerCallback = void (*)(void *argument);

/// A single-shot timer. While it is armed it belongs to the thread that armed it, whose event loop
/// fires it. It is disarmed when it is destroyed and when that thread ends.
struct LumofwTimer : LumofwListNode
{
    LumofwTimer() = default;
    ~LumofwTimer();
    LumofwTimer(const LumofwTimer &) = delete;
    LumofwTimer &operator=(const LumofwTimer &) = delete;

    std::uint64_t deadline = 0; ///< in lumofw_tick() time
    LumofwTimerCallback callback = nullptr;
    LumofwTimerList *owner = nullptr; ///< null while disarmed
    void *argument = nullptr;
};

/// Sets up a timer that is not armed.
void lumofw_timer_init(LumofwTimer *timer, LumofwTimerCallback callback, void *argument);
bool lumofw_timer_is_armed(const LumofwTimer *timer);
/// Arms or re-arms the timer. Timers of one deadline fire in the order in which they were armed.
void lumofw_timer_start(LumofwTimer *timer, std::uint32_t delayMs);
void lumofw_timer_stop(LumofwTimer *timer);

/// How a thread's timers ask its event loop to wake up.
struct LumofwTimerWakeOps
{
    /// Receives the function that fires the calling thread's due timers.
    void (*registerDispatch)(void *argument, void (*dispatch)());
    void (*arm)(void *argument, std::uint32_t delayMs);
    void (*disarm)(void *argument);
};

/// Installs the calling thread's wake-up hook; null removes it.
void lumofw_timer_set_wake_hook(const LumofwTimerWakeOps *ops, void *argument);
