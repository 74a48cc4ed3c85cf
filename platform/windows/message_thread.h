#pragma once

#include <windows.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace platform {

/// A thread with a message loop, for the hooks and windows that must answer while the program's
/// own thread is busy.
class MessageThread
{
public:
    MessageThread();
    ~MessageThread();

    /// Runs the task on that thread and waits for its result.
    template <typename Task>
    auto call(Task task)
    {
        std::packaged_task<decltype(task())()> packaged(std::move(task));
        auto result = packaged.get_future();
        run(std::ref(packaged));
        return result.get();
    }

private:
    void run(std::function<void()> task);
    void loop(std::promise<DWORD> started);

    std::mutex m_mutex;
    std::condition_variable m_taskDone;
    std::function<void()> m_task;
    bool m_ending = false;
    DWORD m_id = 0;
    std::thread m_thread;
};

} // namespace platform
