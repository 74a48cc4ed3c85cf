#include "lumofw/base/timer.h"

#include "lumofw/base/base_modules.h"
#include "lumofw/base/clock.h"
#include "lumofw/base/trace.h"

#include <new>

struct LumofwTimerList
{
    LumofwTimer *first() const { return static_cast<LumofwTimer *>(armed.head); }

    void insert(LumofwTimer &timer)
    {
        LumofwListNode *later = armed.head;
        while (later && static_cast<LumofwTimer *>(later)->deadline <= timer.deadline)
            later = later->next;
        if (later)
            lumofw_list_insert_before(&armed, &timer, later);
        else
            lumofw_list_append(&armed, &timer);
        timer.owner = this;
    }

    void remove(LumofwTimer &timer)
    {
        lumofw_list_remove(&armed, &timer);
        timer.owner = nullptr;
    }

    void updateWakeUp() const
    {
        if (!hook)
            return;
        if (!first()) {
            hook->disarm(hookArgument);
            return;
        }
        const std::uint64_t now = lumofw_tick();
        const std::uint64_t delay = first()->deadline > now ? first()->deadline - now : 0;
        hook->arm(hookArgument, static_cast<std::uint32_t>(delay));
    }

    LumofwList armed; ///< by deadline
    const LumofwTimerWakeOps *hook = nullptr;
    void *hookArgument = nullptr;
};

namespace {

constexpr char tag[] = "LumofwBase/Timer";

LumofwTimerList *threadTimers()
{
    return lumofw::threadData<LumofwTimerList>(lumofw::timerModule);
}

/// The calling thread's list, unless the timer is armed on another thread.
LumofwTimerList *listFor(const LumofwTimer &timer)
{
    LumofwTimerList *timers = threadTimers();
    if (timer.owner && timer.owner != timers) {
        LUMOFW_LOG_ERROR(tag, "Attempting to use a timer from multiple threads");
        return nullptr;
    }
    return timers;
}

void fireDueTimers()
{
    LumofwTimerList *timers = threadTimers();
    while (timers->first() && timers->first()->deadline <= lumofw_tick()) {
        LumofwTimer &timer = *timers->first();
        timers->remove(timer);
        if (timer.callback)
            timer.callback(timer.argument);
    }
    timers->updateWakeUp();
}

int createThreadTimers()
{
    new (threadTimers()) LumofwTimerList;
    return LUMOFW_OK;
}

void disarmThreadTimers()
{
    LumofwTimerList *timers = threadTimers();
    while (timers->first())
        timers->remove(*timers->first());
}

} // namespace

const LumofwModuleDescriptor lumofw::timerModule{
    tag, nullptr, nullptr, 0, createThreadTimers, disarmThreadTimers, sizeof(LumofwTimerList)};

LumofwTimer::~LumofwTimer()
{
    lumofw_timer_stop(this);
}

void lumofw_timer_init(LumofwTimer *timer, LumofwTimerCallback callback, void *argument)
{
    if (!timer)
        return;
    timer->callback = callback;
    timer->argument = argument;
    timer->owner = nullptr;
}

bool lumofw_timer_is_armed(const LumofwTimer *timer)
{
    return timer && timer->owner;
}

void lumofw_timer_start(LumofwTimer *timer, std::uint32_t delayMs)
{
    if (!timer) {
        LUMOFW_LOG_ERROR(tag, "lumofw_timer_start() called with null timer");
        return;
    }
    LumofwTimerList *timers = listFor(*timer);
    if (!timers)
        return;
    if (timer->owner)
        timers->remove(*timer);
    timer->deadline = lumofw_tick() + delayMs;
    timers->insert(*timer);
    timers->updateWakeUp();
}

void lumofw_timer_stop(LumofwTimer *timer)
{
    if (!lumofw_timer_is_armed(timer))
        return;
    if (LumofwTimerList *timers = listFor(*timer)) {
        timers->remove(*timer);
        timers->updateWakeUp();
    }
}

void lumofw_timer_set_wake_hook(const LumofwTimerWakeOps *ops, void *argument)
{
    LumofwTimerList *timers = threadTimers();
    if (!timers)
        return;
    timers->hook = ops;
    timers->hookArgument = argument;
    if (ops)
        ops->registerDispatch(argument, fireDueTimers);
    timers->updateWakeUp();
}
