#include "lumofw/base/clock.h"
#include "lumofw/base/sync.h"
#include "lumofw/base/thread.h"
#include "lumofw/base/timer.h"
#include "lumofw/support/framework.h"

#include <gmock/gmock.h>

#include <atomic>
#include <deque>
#include <functional>
#include <map>

using namespace testing;

namespace {

std::atomic<int> cleanups;

void countCleanup(void *)
{
    ++cleanups;
}

int runOwnLoop(void *)
{
    lumofw_thread_run_loop(lumofw_thread_queue(nullptr));
    return 0;
}

/// A timer that runs any function.
struct Timer : LumofwTimer
{
    explicit Timer(std::function<void()> function = {})
        : action(std::move(function))
    {
        lumofw_timer_init(
            this, [](void *self) { static_cast<Timer *>(self)->action(); }, this);
    }

    std::function<void()> action;
};

/// A queue whose messages are texts. They are noted in `events`, and "end" ends the loop.
struct EventLoop : Test
{
    EventLoop()
    {
        cleanups = 0;
        lumofw_queue_set_handler(queue.get(), handle, this);
    }

    static bool handle(void *self, void *payload, std::size_t length, void **reply)
    {
        const std::string text(static_cast<const char *>(payload), length);
        static_cast<EventLoop *>(self)->events.push_back(text);
        if (reply)
            *reply = self;
        return text == "end";
    }

    int post(const char *text)
    {
        return lumofw_queue_post_async(queue.get(), text, 0, countCleanup);
    }
    void run() { lumofw_thread_run_loop(queue.get()); }

    Timer &timerNoting(const std::string &name)
    {
        return timers.emplace_back([this, name] { events.push_back(name); });
    }

    support::BaseLayer base;
    const lumofw::QueuePtr queue{lumofw_queue_create()};
    std::vector<std::string> events;
    std::deque<Timer> timers;
};

TEST_F(EventLoop, HandlesCopiesInOrderAndDropsWhatFollowsTheEnd)
{
    char text[] = "one";
    post(text);
    text[1] = '\0';
    lumofw_queue_post_async(queue.get(), text, 3, countCleanup);
    post("end");
    LumofwSemaphore done;
    lumofw_sem_create(&done, 0);
    int result = 1;
    ASSERT_EQ(lumofw_queue_post(queue.get(), "late", 0, nullptr, &done, &result, countCleanup), 0);

    run();
    EXPECT_THAT(events, ElementsAre("one", std::string("o\0e", 3), "end"));
    EXPECT_EQ(lumofw_sem_wait(&done), 0);
    EXPECT_EQ(result, -8);
    EXPECT_EQ(cleanups, 4);

    void *reply = this;
    EXPECT_EQ(lumofw_queue_send(queue.get(), "closed", 0, &reply, countCleanup), -7);
    EXPECT_EQ(reply, nullptr);
    EXPECT_EQ(cleanups, 5);
    EXPECT_EQ(lumofw_queue_post_async(nullptr, "x", 0, nullptr), -2);
}

TEST_F(EventLoop, QuitBeforeTheLoopRunsDropsItsMessages)
{
    post("never");
    lumofw_queue_quit(queue.get());
    run();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(cleanups, 1);
}

TEST_F(EventLoop, DestroyingAQueueCleansUpItsMessages)
{
    lumofw_queue_post_async(lumofw::QueuePtr(lumofw_queue_create()).get(), "x", 0, countCleanup);
    EXPECT_EQ(cleanups, 1);
}

TEST_F(EventLoop, RefusesASendFromItsOwnThread)
{
    Timer sender([this] {
        EXPECT_EQ(lumofw_queue_send(queue.get(), "self", 0, nullptr, countCleanup), -2);
        post("end");
    });
    lumofw_timer_start(&sender, 0);
    run();
    EXPECT_THAT(events, ElementsAre("end"));
    EXPECT_EQ(cleanups, 2);
}

TEST_F(EventLoop, IdleHookRunsInPlaceOfWaitingUntilItIsRemoved)
{
    static const LumofwIdleHook hook = [](void *argument) {
        auto &self = *static_cast<EventLoop *>(argument);
        self.events.push_back("idle");
        if (self.events.size() == 1)
            lumofw_timer_start(&self.timerNoting("timer"), 0);
        else
            lumofw_queue_set_idle(self.queue.get(), nullptr, nullptr);
        return false;
    };
    lumofw_queue_set_idle(queue.get(), hook, static_cast<EventLoop *>(this));
    post("end");
    run();
    EXPECT_THAT(events, ElementsAre("idle", "timer", "idle", "end"));
}

TEST_F(EventLoop, IdleHookCanEndTheLoop)
{
    const LumofwIdleHook endLoop = [](void *) { return true; };
    lumofw_queue_set_idle(queue.get(), endLoop, nullptr);
    run();
    EXPECT_EQ(post("closed"), -7);
}

TEST_F(EventLoop, QuitEndsALoopThatNeverWaits)
{
    const LumofwIdleHook goOn = [](void *) { return false; };
    lumofw_queue_set_idle(queue.get(), goOn, nullptr);
    Timer quit([this] { lumofw_queue_quit(queue.get()); });
    lumofw_timer_start(&quit, 1);
    post("starved");
    run();
    EXPECT_EQ(cleanups, 1);
}

TEST_F(EventLoop, TimersFireByDeadlineThenInArmingOrder)
{
    // Judged by the deadlines that the timers got, so a stall between two starts changes nothing.
    std::multimap<std::uint64_t, std::string> byDeadline;
    for (int i = 0; i < 60; ++i) {
        Timer &timer = timerNoting(std::to_string(i));
        lumofw_timer_start(&timer, 10 * (2 - i % 3));
        byDeadline.emplace(timer.deadline, std::to_string(i));
    }
    Timer last([this] {
        EXPECT_GE(lumofw_tick(), timers.front().deadline);
        lumofw_queue_quit(queue.get());
    });
    lumofw_timer_start(&last, 20);
    run();

    std::vector<std::string> expected;
    for (const auto &[deadline, name] : byDeadline)
        expected.push_back(name);
    EXPECT_EQ(events, expected);
}

TEST_F(EventLoop, TimersCanBeStoppedMovedAndRearmed)
{
    Timer &stopped = timerNoting("stopped");
    Timer &moved = timerNoting("moved");
    lumofw_timer_start(&stopped, 0);
    lumofw_timer_start(&moved, 0);
    lumofw_timer_stop(&stopped);
    lumofw_timer_start(&moved, UINT32_MAX);
    lumofw_timer_start(&timerNoting("destroyed"), 0);
    timers.pop_back();

    Timer repeating;
    repeating.action = [&] {
        events.push_back(lumofw_timer_is_armed(&repeating) ? "armed" : "tick");
        lumofw_timer_stop(&repeating);
        if (events.size() < 3)
            lumofw_timer_start(&repeating, 1);
        else
            post("end");
    };
    lumofw_timer_start(&repeating, 1);
    run();
    EXPECT_THAT(events, ElementsAre("tick", "tick", "tick", "end"));
    EXPECT_TRUE(lumofw_timer_is_armed(&moved));
}

TEST_F(EventLoop, TimerRefusesAnotherThreadAndIsDisarmedWithItsOwn)
{
    Timer &mine = timerNoting("mine");
    Timer &theirs = timerNoting("theirs");
    lumofw_timer_start(&mine, 3'600'000);
    const std::uint64_t deadline = mine.deadline;

    const auto meddle = [](void *argument) {
        auto &both = *static_cast<std::deque<Timer> *>(argument);
        lumofw_timer_start(&both[0], 0);
        lumofw_timer_stop(&both[0]);
        lumofw_timer_start(&both[1], 0);
        return 0;
    };
    lumofw::finishThread(lumofw_thread_create(meddle, &timers, 0));
    EXPECT_TRUE(lumofw_timer_is_armed(&mine));
    EXPECT_EQ(mine.deadline, deadline);
    EXPECT_FALSE(lumofw_timer_is_armed(&theirs));

    lumofw_timer_start(nullptr, 0);
    const auto refusal = HasSubstr("Error: Attempting to use a timer from multiple threads");
    EXPECT_THAT(support::takeTrace(), ElementsAre(refusal, refusal, HasSubstr("null timer")));
}

TEST_F(EventLoop, SendWaitsForTheReplyOfAnotherThread)
{
    EXPECT_EQ(lumofw_thread_queue(nullptr), nullptr);
    const lumofw::ThreadPtr thread(
        lumofw_thread_create(runOwnLoop, nullptr, LUMOFW_THREAD_WITH_QUEUE));
    LumofwQueue *target = lumofw_thread_queue(thread.get());
    lumofw_queue_set_handler(
        target,
        [](void *loopThread, void *, std::size_t, void **reply) {
            const auto id = lumofw_thread_id(static_cast<LumofwThread *>(loopThread));
            *reply = lumofw_thread_id_equal(id, lumofw_thread_id(nullptr)) ? loopThread : nullptr;
            return false;
        },
        thread.get());

    void *reply = nullptr;
    EXPECT_EQ(lumofw_queue_send(target, "who", 0, &reply, nullptr), 0);
    EXPECT_EQ(reply, thread.get());
    EXPECT_FALSE(lumofw_thread_id_equal(lumofw_thread_id(thread.get()), lumofw_thread_id(nullptr)));
}

TEST_F(EventLoop, NoSenderIsLeftWaitingHoweverTheThreadEnds)
{
    const LumofwThreadFunction endings[] = {
        [](void *) { return 0; },
        [](void *) {
            lumofw_queue_set_handler(
                lumofw_thread_queue(nullptr),
                [](void *, void *, std::size_t, void **) { return true; }, nullptr);
            return runOwnLoop(nullptr);
        },
        [](void *) {
            Timer quit([] { lumofw_queue_quit(lumofw_thread_queue(nullptr)); });
            lumofw_timer_start(&quit, 1);
            return runOwnLoop(nullptr);
        },
    };
    std::atomic<int> sent = 0;
    for (int round = 0; round < 60; ++round) {
        const lumofw::ThreadPtr thread(
            lumofw_thread_create(endings[round % 3], nullptr, LUMOFW_THREAD_WITH_QUEUE));
        const auto sendUntilRefused = [&] {
            int status = 0;
            for (int i = 0; i < 100 && status == 0; ++i, ++sent)
                status = lumofw_queue_send(lumofw_thread_queue(thread.get()), "x", 0, nullptr,
                                           countCleanup);
            EXPECT_THAT(status, AnyOf(0, -7, -8));
        };
        std::thread senders[] = {std::thread(sendUntilRefused), std::thread(sendUntilRefused),
                                 std::thread(sendUntilRefused)};
        for (std::thread &sender : senders)
            sender.join();
    }
    EXPECT_EQ(cleanups, sent);
}

} // namespace
