#include "lumofw/base/sync.h"

#include <climits>

void lumofw_mutex_init(LumofwMutex *mutex)
{
    mutex->mutex.emplace();
}

void lumofw_mutex_lock(LumofwMutex *mutex)
{
    mutex->lock();
}

void lumofw_mutex_unlock(LumofwMutex *mutex)
{
    mutex->unlock();
}

void lumofw_mutex_destroy(LumofwMutex *mutex)
{
    mutex->mutex.reset();
}

int lumofw_sem_create(LumofwSemaphore *semaphore, int initialCount)
{
    if (!semaphore || initialCount < 0)
        return LUMOFW_ERROR_INVALID;
    const std::lock_guard lock(semaphore->mutex);
    semaphore->count = initialCount;
    semaphore->open = true;
    return LUMOFW_OK;
}

int lumofw_sem_post(LumofwSemaphore *semaphore)
{
    // Notifies under the lock, because the waiter may destroy the semaphore as soon as it wakes.
    const std::lock_guard lock(semaphore->mutex);
    if (!semaphore->open)
        return LUMOFW_ERROR_CLOSED;
    if (semaphore->count == INT_MAX)
        return LUMOFW_ERROR_INVALID;
    ++semaphore->count;
    semaphore->changed.notify_one();
    return LUMOFW_OK;
}

int lumofw_sem_wait(LumofwSemaphore *semaphore)
{
    std::unique_lock lock(semaphore->mutex);
    semaphore->changed.wait(lock, [semaphore] { return semaphore->count > 0 || !semaphore->open; });
    if (!semaphore->open)
        return LUMOFW_ERROR_CLOSED;
    --semaphore->count;
    return LUMOFW_OK;
}

void lumofw_sem_destroy(LumofwSemaphore *semaphore)
{
    const std::lock_guard lock(semaphore->mutex);
    semaphore->open = false;
    semaphore->changed.notify_all();
}
