#pragma once

#include "lumofw/audio/path/path.h"
#include "lumofw/base/thread.h"

#include <atomic>
#include <vector>

/// The inside of an audio path. Apart from the atomic members it belongs to the path's thread.
struct LumofwAudioPath
{
    // The state machine (path_state.cpp).
    int init();
    int changeFormat(int sampleFormat, lumofw::PcmFormat next);
    int start();
    void stop(unsigned flags);
    /// Derives the state from the modules', after a change that was made with the stop `flags`.
    void updateState(unsigned flags);
    void notify(LumofwPathEvent event, const LumofwJsonValue *payload = nullptr);

    // The thread (path_thread.cpp).
    bool startThread();
    bool isOwnThread() const;
    void requestPendingWork();

    std::string name;
    LumofwPathNotify owner = nullptr;
    void *ownerData = nullptr;

    std::vector<LumofwAudioModule *> modules; ///< in the order in which they were added
    lumofw::PcmFormat format{16000, 1};
    bool workPending = false;
    int stopsInProgress = 0;

    std::atomic<LumofwPathState> state{LumofwPathState::Stopped};
    std::atomic<bool> initialised{false};
    std::atomic<bool> startRequested{false};
    std::atomic<int> busyCount{0};

    lumofw::ThreadPtr thread; ///< last, so that it has ended before the rest goes
};

namespace lumofw {

/// Sets the format of a module, refusing all but 16-bit PCM at a real rate.
int setModuleFormat(LumofwAudioModule &module, int sampleFormat, PcmFormat format);

} // namespace lumofw
