#include "lumofw/audio/path/path_record.h"

#include <utility>

using namespace lumofw;

namespace {

/// A message of a path's queue is a pointer to one of these, which it owns.
using Job = std::function<void()>;

thread_local const LumofwAudioPath *pathOfThisThread = nullptr;

bool runJob(void *, void *payload, std::size_t, void **)
{
    (**static_cast<Job **>(payload))();
    return false;
}

void deleteJob(void *payload)
{
    delete *static_cast<Job **>(payload);
}

int runPathThread(void *argument)
{
    auto *path = static_cast<LumofwAudioPath *>(argument);
    pathOfThisThread = path;
    LumofwQueue *queue = lumofw_thread_queue(nullptr);
    lumofw_queue_set_handler(queue, runJob, nullptr);

    path->notify(LumofwPathEvent::ThreadStarted);
    lumofw_thread_run_loop(queue);
    path->notify(LumofwPathEvent::ThreadEnded);
    return LUMOFW_OK;
}

bool doPendingWork(void *argument)
{
    auto *path = static_cast<LumofwAudioPath *>(argument);
    while (std::exchange(path->workPending, false)) {
        // By index: the work may lead the owner to change the modules.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < path->modules.size(); ++i) {
            if (std::exchange(path->modules[i]->processRequested, false))
                path->modules[i]->process();
        }
    }
    lumofw_queue_set_idle(lumofw_thread_queue(nullptr), nullptr, nullptr);
    return false;
}

LumofwQueue *queueOf(const LumofwAudioPath &path)
{
    return lumofw_thread_queue(path.isOwnThread() ? nullptr : path.thread.get());
}

} // namespace

bool LumofwAudioPath::startThread()
{
    thread.reset(lumofw_thread_create(runPathThread, this, LUMOFW_THREAD_WITH_QUEUE));
    return thread != nullptr;
}

bool LumofwAudioPath::isOwnThread() const
{
    return pathOfThisThread == this;
}

void LumofwAudioPath::requestPendingWork()
{
    workPending = true;
    lumofw_queue_set_idle(queueOf(*this), doPendingWork, this);
}

int lumofw::runOnPath(LumofwAudioPath *path, const std::function<int()> &work)
{
    if (!path)
        return LUMOFW_ERROR_INVALID;
    if (path->isOwnThread())
        return work();

    int status = LUMOFW_OK;
    const Job *job = new Job([&] { status = work(); });
    const int delivery = lumofw_queue_send(queueOf(*path), &job, sizeof job, nullptr, deleteJob);
    return delivery == LUMOFW_OK ? status : delivery;
}

int lumofw::postToPath(LumofwAudioPath *path, std::function<void()> work)
{
    if (!path)
        return LUMOFW_ERROR_INVALID;
    const Job *job = new Job(std::move(work));
    return lumofw_queue_post_async(queueOf(*path), &job, sizeof job, deleteJob);
}
