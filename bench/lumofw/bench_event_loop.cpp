// What the framework's event loop costs: for each message, and while it has nothing to do.

#include "bench/report.h"
#include "lumofw/base/init.h"
#include "lumofw/base/thread.h"
#include "lumofw/base/timer.h"

#include <condition_variable>
#include <mutex>

namespace {

/// The floor: a thread that answers each call through one condition variable.
class BareEcho
{
public:
    ~BareEcho()
    {
        set(State::Ending);
        m_thread.join();
    }

    void roundTrip()
    {
        set(State::Called);
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state == State::Idle; });
    }

private:
    enum class State { Idle, Called, Ending };

    void set(State state)
    {
        std::unique_lock lock(m_mutex);
        m_state = state;
        lock.unlock();
        m_changed.notify_one();
    }

    bool awaitCall()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state != State::Idle; });
        return m_state == State::Called;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Idle;
    std::thread m_thread{[this] {
        while (awaitCall())
            set(State::Idle);
    }};
};

int runLoopWithDistantTimer(void *)
{
    LumofwTimer timer;
    lumofw_timer_start(&timer, 3'600'000);
    lumofw_thread_run_loop(lumofw_thread_queue(nullptr));
    return 0;
}

template <typename Call>
double microsecondsPerCall(Call call)
{
    constexpr int calls = 200;
    const bench::Stopwatch stopwatch;
    for (int i = 0; i < calls; ++i)
        call();
    return stopwatch.milliseconds() * 1000 / calls;
}

void measureRoundTrip(LumofwQueue *queue)
{
    BareEcho echo;
    std::vector<double> bare;
    std::vector<double> sent;
    // In turns, so that both meet the same load.
    for (int round = 0; round < 101; ++round) {
        bare.push_back(microsecondsPerCall([&] { echo.roundTrip(); }));
        sent.push_back(
            microsecondsPerCall([&] { lumofw_queue_send(queue, "ping", 0, nullptr, nullptr); }));
    }
    bench::report("round trip, bare condition variable", bench::median(bare), "us", "the floor");
    bench::report("round trip, message", bench::median(sent), "us");
    bench::report("  to the floor", bench::median(sent) / bench::median(bare), "x", "goal: 3");
}

double idleCpuPerSecond()
{
    constexpr int seconds = 2;
    const double before = bench::cpuMilliseconds();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return (bench::cpuMilliseconds() - before) / seconds;
}

} // namespace

int main()
{
    if (lumofw_base_init(nullptr) != LUMOFW_OK)
        return 1;
    bench::report("processor time, no loop", idleCpuPerSecond(), "ms/s", "the floor");
    {
        const lumofw::ThreadPtr thread(
            lumofw_thread_create(runLoopWithDistantTimer, nullptr, LUMOFW_THREAD_WITH_QUEUE));
        lumofw_queue_send(lumofw_thread_queue(thread.get()), "ready?", 0, nullptr, nullptr);
        bench::report("processor time, idle loop", idleCpuPerSecond(), "ms/s", "goal: the floor");
        measureRoundTrip(lumofw_thread_queue(thread.get()));
    }
    lumofw_base_deinit();
}
