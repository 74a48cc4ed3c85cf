#pragma once

#include "lumofw/base/status.h"

#include <condition_variable>
#include <mutex>
#include <optional>

/// A recursive lock, usable between lumofw_mutex_init() and lumofw_mutex_destroy(). It works with
/// std::lock_guard.
struct LumofwMutex
{
    void lock() { mutex->lock(); }
    void unlock() { mutex->unlock(); }

    std::optional<std::recursive_mutex> mutex;
};

void lumofw_mutex_init(LumofwMutex *mutex);
void lumofw_mutex_lock(LumofwMutex *mutex);
void lumofw_mutex_unlock(LumofwMutex *mutex);
void lumofw_mutex_destroy(LumofwMutex *mutex);

/// A counting semaphore, open between lumofw_sem_create() and lumofw_sem_destroy(). It holds
/// nothing that its destructor does not release.
struct LumofwSemaphore
{
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    bool open = false;
};

// All give a status code, LUMOFW_ERROR_CLOSED when the semaphore is not open.
int lumofw_sem_create(LumofwSemaphore *semaphore, int initialCount);
int lumofw_sem_post(LumofwSemaphore *semaphore);
/// Waits without time-out.
int lumofw_sem_wait(LumofwSemaphore *semaphore);
/// Closes the semaphore, which fails the waits in progress.
void lumofw_sem_destroy(LumofwSemaphore *semaphore);
