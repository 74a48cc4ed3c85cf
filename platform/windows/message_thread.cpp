#include "platform/windows/message_thread.h"

#include <utility>

namespace platform {

MessageThread::MessageThread()
{
    std::promise<DWORD> started;
    std::future<DWORD> id = started.get_future();
    m_thread = std::thread(&MessageThread::loop, this, std::move(started));
    m_id = id.get();
}

MessageThread::~MessageThread()
{
    run([this] { m_ending = true; });
    m_thread.join();
}

void MessageThread::run(std::function<void()> task)
{
    std::unique_lock lock(m_mutex);
    const auto idle = [this] { return !m_task; };
    m_taskDone.wait(lock, idle);
    m_task = std::move(task);
    PostThreadMessageW(m_id, WM_NULL, 0, 0);
    m_taskDone.wait(lock, idle);
}

void MessageThread::loop(std::promise<DWORD> started)
{
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // Makes the queue.
    started.set_value(GetCurrentThreadId());

    // Only the destructor ends the loop: any program can post a WM_QUIT.
    while (!m_ending) {
        if (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }

        const std::lock_guard lock(m_mutex);
        if (m_task) {
            std::exchange(m_task, nullptr)();
            m_taskDone.notify_all();
        }
    }
}

} // namespace platform
