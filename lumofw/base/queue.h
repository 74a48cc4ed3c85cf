#pragma once

#include "lumofw/base/memory.h"

struct LumofwQueue;
struct LumofwSemaphore;

/// Handles one message on the loop's thread. `reply` is null when the poster wants none. Returning
/// true ends the loop.
using LumofwMessageHandler = bool (*)(void *argument, void *payload, std::size_t length,
                                      void **reply);
/// Runs on each turn of the loop in place of waiting for messages. Returning true ends the loop.
using LumofwIdleHook = bool (*)(void *argument);
/// Releases what a payload refers to. It is called exactly once for each message, whether that was
/// handled, dropped or refused.
using LumofwMessageCleanup = void (*)(void *payload);

/// A new queue, or null.
LumofwQueue *lumofw_queue_create();
/// Frees a queue whose loop is not running; messages still in it are dropped.
void lumofw_queue_destroy(LumofwQueue *queue);

void lumofw_queue_set_handler(LumofwQueue *queue, LumofwMessageHandler handler, void *argument);
/// A null `hook` removes it.
void lumofw_queue_set_idle(LumofwQueue *queue, LumofwIdleHook hook, void *argument);

/// Queues a copy of `length` bytes (0: of a NUL-terminated text), from any thread; gives
/// LUMOFW_ERROR_CLOSED once the queue is closed. When the message is done, `result` receives 0 or
/// LUMOFW_ERROR_DROPPED and `completion` is posted. The last four arguments may be null.
int lumofw_queue_post(LumofwQueue *queue, const void *data, std::size_t length, void **reply,
                      LumofwSemaphore *completion, int *result, LumofwMessageCleanup cleanup);
int lumofw_queue_post_async(LumofwQueue *queue, const void *data, std::size_t length,
                            LumofwMessageCleanup cleanup);
/// Posts a message and waits until it was handled (0) or dropped. The loop's own thread, which
/// would wait for itself, is refused.
int lumofw_queue_send(LumofwQueue *queue, const void *data, std::size_t length, void **reply,
                      LumofwMessageCleanup cleanup);

/// Closes the queue and makes its loop end.
void lumofw_queue_quit(LumofwQueue *queue);

/// Runs the calling thread's timers and the queue's messages until the loop ends, then closes the
/// queue and drops what is left in it.
void lumofw_thread_run_loop(LumofwQueue *queue);

namespace lumofw {

using QueuePtr = Handle<LumofwQueue, lumofw_queue_destroy>;

/// Closes a queue whose loop will not run, and drops its messages so that no sender waits for them.
void abandonQueue(LumofwQueue *queue);

} // namespace lumofw
