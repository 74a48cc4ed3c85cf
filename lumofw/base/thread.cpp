#include "lumofw/base/thread.h"

#include "lumofw/base/base_modules.h"

#include <exception>

struct LumofwThread : lumofw::HeapObject
{
    ~LumofwThread()
    {
        if (handle.joinable())
            handle.detach();
    }

    std::shared_ptr<LumofwQueue> queue; ///< shared with the thread, which may outlive this record
    std::thread handle;
    LumofwThreadId id; ///< the handle forgets it when it is joined
};

namespace {

struct CurrentThread
{
    LumofwQueue *queue;
};

CurrentThread *currentThread()
{
    return lumofw::threadData<CurrentThread>(lumofw::threadModule);
}

void run(LumofwThreadFunction start, void *argument, const std::shared_ptr<LumofwQueue> &queue)
{
    if (lumofw_thread_attach(lumofw::baseModules) == LUMOFW_OK)
        currentThread()->queue = queue.get();
    start(argument);
    lumofw::abandonQueue(queue.get());
    lumofw_thread_detach(lumofw::baseModules);
}

} // namespace

const LumofwModuleDescriptor lumofw::threadModule{
    "LumofwBase/Thread", nullptr, nullptr, 0, nullptr, nullptr, sizeof(CurrentThread)};

LumofwThread *lumofw_thread_create(LumofwThreadFunction start, void *argument, unsigned flags)
{
    std::unique_ptr<LumofwThread> thread(new LumofwThread);
    if (!thread || !start)
        return nullptr;
    try {
        if (flags & LUMOFW_THREAD_WITH_QUEUE) {
            thread->queue = lumofw::QueuePtr(lumofw_queue_create());
            if (!thread->queue)
                return nullptr;
        }
        thread->handle = std::thread(run, start, argument, thread->queue);
    } catch (const std::exception &) {
        return nullptr;
    }
    thread->id = thread->handle.get_id();
    return thread.release();
}

void lumofw_thread_join(LumofwThread *thread)
{
    if (thread && thread->handle.joinable() && thread->id != std::this_thread::get_id())
        thread->handle.join();
}

void lumofw_thread_destroy(LumofwThread *thread)
{
    delete thread;
}

LumofwThreadId lumofw_thread_id(const LumofwThread *thread)
{
    return thread ? thread->id : std::this_thread::get_id();
}

bool lumofw_thread_id_equal(LumofwThreadId a, LumofwThreadId b)
{
    return a == b;
}

LumofwQueue *lumofw_thread_queue(const LumofwThread *thread)
{
    if (thread)
        return thread->queue.get();
    const CurrentThread *current = currentThread();
    return current ? current->queue : nullptr;
}

void lumofw::finishThread(LumofwThread *thread)
{
    if (thread)
        lumofw_queue_quit(thread->queue.get());
    lumofw_thread_join(thread);
    lumofw_thread_destroy(thread);
}
