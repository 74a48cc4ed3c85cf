#pragma once

#include "platform/result.h"

#include <cstdint>
#include <memory>
#include <set>

namespace platform {

/// A key or mouse button going down or up, anywhere on the desktop.
struct InputEvent
{
    int code = 0; ///< A virtual key or a mouse button; see key_codes.h.
    bool down = false;
    bool injected = false;    ///< Always set on what an InputInjector of this process sends.
    std::uint32_t timeMs = 0; ///< From an arbitrary origin; wraps around.
};

/// Decides which events the other programs get. It is called on any thread, one call at a time,
/// while the user's input waits: it must answer at once and must not call the hooks.
class InputFilter
{
public:
    /// True swallows the event. A held key may be reported down again and again. Keys pressed with
    /// Alt but not Control belong to the system: only their release is reported.
    virtual bool swallows(const InputEvent &event) = 0;

    /// The codes whose presses would be swallowed now, for systems that must know beforehand. They
    /// ask after each event and in InputHooks::refresh().
    virtual std::set<int> interceptedCodes() = 0;

protected:
    ~InputFilter() = default;
};

/// Desktop-wide keyboard and mouse hooks; one set for a process. They run on a thread of their
/// own, so that a busy caller holds up nobody's input. Destruction removes them.
class InputHooks
{
public:
    enum class Device { Keyboard, Mouse };

    virtual ~InputHooks() = default;

    /// Both devices take the same filter. Installing twice is harmless.
    virtual Result<> install(Device device, InputFilter &filter) = 0;
    /// Fails when the hook is not installed.
    virtual Result<> remove(Device device) = 0;

    /// Puts a change of the filter's intercepted codes into effect before it returns.
    virtual void refresh() = 0;
};

/// Never null: without a desktop it is the calls that fail.
std::unique_ptr<InputHooks> createInputHooks();

} // namespace platform
