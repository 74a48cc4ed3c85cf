#include "lumofw/base/queue.h"

#include "lumofw/base/clock.h"
#include "lumofw/base/sync.h"
#include "lumofw/base/timer.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace {

/// The head of a message's one allocation. The payload and a NUL follow it.
struct alignas(std::max_align_t) Message : LumofwListNode
{
    void *payload() { return this + 1; }

    /// Releases the poster, then the payload.
    void complete(int status)
    {
        if (result)
            *result = status;
        if (completion)
            lumofw_sem_post(completion);
        if (cleanup)
            cleanup(payload());
    }

    LumofwSemaphore *completion;
    void **reply;
    int *result;
    std::size_t length;
    LumofwMessageCleanup cleanup;
};

using MessagePtr = lumofw::Block<Message>;

MessagePtr newMessage(const Message &head, const void *data)
{
    void *room = lumofw_calloc(1, sizeof(Message) + head.length + 1);
    if (!room)
        return nullptr;
    MessagePtr message(new (room) Message(head));
    std::memcpy(message->payload(), data, head.length);
    return message;
}

/// Gives a message that was never queued back to its poster.
int refuse(int status, const void *data, LumofwMessageCleanup cleanup)
{
    if (cleanup)
        cleanup(const_cast<void *>(data));
    return status;
}

template <typename Function>
struct Callback
{
    Function function = nullptr;
    void *argument = nullptr;
};

/// When a loop has to fire its thread's timers. It is that thread's wake-up hook while it exists.
class WakeUp
{
public:
    WakeUp() { lumofw_timer_set_wake_hook(&ops, this); }
    ~WakeUp() { lumofw_timer_set_wake_hook(nullptr, nullptr); }
    WakeUp(const WakeUp &) = delete;
    WakeUp &operator=(const WakeUp &) = delete;

    /// Fires what is due and returns the time until the next timer, if there is one.
    std::optional<std::chrono::milliseconds> fireDueTimers()
    {
        while (m_deadline) {
            if (const std::uint64_t now = lumofw_tick(); *m_deadline > now)
                return std::chrono::milliseconds(*m_deadline - now);
            m_deadline.reset();
            m_dispatch();
        }
        return std::nullopt;
    }

private:
    static WakeUp &self(void *argument) { return *static_cast<WakeUp *>(argument); }
    static const LumofwTimerWakeOps ops;

    void (*m_dispatch)() = nullptr;
    std::optional<std::uint64_t> m_deadline;
};

const LumofwTimerWakeOps WakeUp::ops{
    [](void *argument, void (*dispatch)()) { self(argument).m_dispatch = dispatch; },
    [](void *argument, std::uint32_t ms) { self(argument).m_deadline = lumofw_tick() + ms; },
    [](void *argument) { self(argument).m_deadline.reset(); },
};

} // namespace

struct LumofwQueue : lumofw::HeapObject
{
public:
    ~LumofwQueue() { abandon(); }

    void setHandler(Callback<LumofwMessageHandler> handler)
    {
        const std::lock_guard lock(m_mutex);
        m_handler = handler;
    }

    void setIdleHook(Callback<LumofwIdleHook> hook)
    {
        const std::lock_guard lock(m_mutex);
        m_idleHook = hook;
    }

    bool isLoopThread() const { return m_loopThread == std::this_thread::get_id(); }

    /// False when the queue is closed.
    bool append(MessagePtr message)
    {
        // Notifies under the lock: the message may end the loop, and its owner destroy the queue.
        const std::lock_guard lock(m_mutex);
        if (m_closed)
            return false;
        lumofw_list_append(&m_messages, message.release());
        m_changed.notify_one();
        return true;
    }

    void close()
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_changed.notify_one();
    }

    void abandon()
    {
        close();
        while (const MessagePtr message = takeMessage())
            message->complete(LUMOFW_ERROR_DROPPED);
    }

    void runLoop()
    {
        m_loopThread = std::this_thread::get_id();
        WakeUp wakeUp;
        while (turn(wakeUp)) {
        }
        m_loopThread = std::thread::id();
        abandon();
    }

private:
    // Each step of the loop returns whether the loop goes on.

    bool turn(WakeUp &wakeUp)
    {
        const auto timeout = wakeUp.fireDueTimers();
        if (const auto idle = read(m_idleHook); idle.function)
            return !idle.function(idle.argument) && !read(m_closed);
        return wait(timeout) && handleMessages();
    }

    bool wait(std::optional<std::chrono::milliseconds> timeout)
    {
        const auto hasWork = [this] { return m_closed || m_messages.head; };
        std::unique_lock lock(m_mutex);
        if (timeout)
            m_changed.wait_for(lock, *timeout, hasWork);
        else
            m_changed.wait(lock, hasWork);
        return !m_closed;
    }

    bool handleMessages()
    {
        while (const MessagePtr message = takeMessage()) {
            const auto [handle, argument] = read(m_handler);
            const bool endsLoop =
                handle && handle(argument, message->payload(), message->length, message->reply);
            message->complete(LUMOFW_OK);
            if (endsLoop)
                return false;
        }
        return true;
    }

    MessagePtr takeMessage()
    {
        const std::lock_guard lock(m_mutex);
        return MessagePtr(static_cast<Message *>(lumofw_list_pop_front(&m_messages)));
    }

    template <typename T>
    T read(const T &member)
    {
        const std::lock_guard lock(m_mutex);
        return member;
    }

    std::atomic<std::thread::id> m_loopThread{std::thread::id()};
    std::mutex m_mutex; ///< guards all below, and is never held while a callback runs
    std::condition_variable m_changed;
    LumofwList m_messages;
    bool m_closed = false;
    Callback<LumofwMessageHandler> m_handler;
    Callback<LumofwIdleHook> m_idleHook;
};

LumofwQueue *lumofw_queue_create()
{
    return new LumofwQueue;
}

void lumofw_queue_destroy(LumofwQueue *queue)
{
    delete queue;
}

void lumofw_queue_set_handler(LumofwQueue *queue, LumofwMessageHandler handler, void *argument)
{
    if (queue)
        queue->setHandler({handler, argument});
}

void lumofw_queue_set_idle(LumofwQueue *queue, LumofwIdleHook hook, void *argument)
{
    if (queue)
        queue->setIdleHook({hook, argument});
}

int lumofw_queue_post(LumofwQueue *queue, const void *data, std::size_t length, void **reply,
                      LumofwSemaphore *completion, int *result, LumofwMessageCleanup cleanup)
{
    if (!queue || !data)
        return LUMOFW_ERROR_INVALID;
    if (length == 0)
        length = std::strlen(static_cast<const char *>(data));

    MessagePtr message = newMessage({{}, completion, reply, result, length, cleanup}, data);
    if (!message)
        return refuse(LUMOFW_ERROR_NO_MEMORY, data, cleanup);
    if (!queue->append(std::move(message)))
        return refuse(LUMOFW_ERROR_CLOSED, data, cleanup);
    return LUMOFW_OK;
}

int lumofw_queue_post_async(LumofwQueue *queue, const void *data, std::size_t length,
                            LumofwMessageCleanup cleanup)
{
    return lumofw_queue_post(queue, data, length, nullptr, nullptr, nullptr, cleanup);
}

int lumofw_queue_send(LumofwQueue *queue, const void *data, std::size_t length, void **reply,
                      LumofwMessageCleanup cleanup)
{
    if (reply)
        *reply = nullptr;
    if (queue && data && queue->isLoopThread())
        return refuse(LUMOFW_ERROR_INVALID, data, cleanup);

    LumofwSemaphore completion;
    lumofw_sem_create(&completion, 0);
    int result = LUMOFW_OK;
    if (const int status =
            lumofw_queue_post(queue, data, length, reply, &completion, &result, cleanup))
        return status;
    lumofw_sem_wait(&completion);
    return result;
}

void lumofw_queue_quit(LumofwQueue *queue)
{
    if (queue)
        queue->close();
}

void lumofw_thread_run_loop(LumofwQueue *queue)
{
    if (queue)
        queue->runLoop();
}

void lumofw::abandonQueue(LumofwQueue *queue)
{
    if (queue)
        queue->abandon();
}
