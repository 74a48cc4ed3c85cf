#pragma once

#include "lumofw/base/queue.h"

#include <thread>

/// A thread that is attached to the base layer, so that it can use timers and run an event loop.
struct LumofwThread;
using LumofwThreadId = std::thread::id;
using LumofwThreadFunction = int (*)(void *argument);

/// Creation flag: give the thread a message queue. It is closed when the thread ends.
inline constexpr unsigned LUMOFW_THREAD_WITH_QUEUE = 1;

/// Starts a thread; null on failure.
LumofwThread *lumofw_thread_create(LumofwThreadFunction start, void *argument, unsigned flags);
/// Waits for the thread to end.
void lumofw_thread_join(LumofwThread *thread);
/// Frees the record without waiting for the thread.
void lumofw_thread_destroy(LumofwThread *thread);

/// The identifier of `thread`; of the calling thread for null.
LumofwThreadId lumofw_thread_id(const LumofwThread *thread);
bool lumofw_thread_id_equal(LumofwThreadId a, LumofwThreadId b);
/// The queue of `thread`; of the calling thread for null. Null when that thread has none.
LumofwQueue *lumofw_thread_queue(const LumofwThread *thread);

namespace lumofw {

/// Ends the thread's loop, waits for the thread and frees it.
void finishThread(LumofwThread *thread);

using ThreadPtr = Handle<LumofwThread, finishThread>;

} // namespace lumofw
