#include "platform/windows/low_level_hook.h"

#include "platform/windows/error.h"

namespace platform {
namespace {

/// Windows gives a hook procedure no context, but calls it on the thread that installed it.
thread_local const LowLevelHook *hookOfThisThread = nullptr;

} // namespace

Result<std::unique_ptr<LowLevelHook>> LowLevelHook::install(int type, Procedure procedure)
{
    std::unique_ptr<LowLevelHook> hook(new LowLevelHook(std::move(procedure)));
    const Result<> installed = hook->m_thread.call([&] {
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
        hookOfThisThread = hook.get();
        hook->m_handle = SetWindowsHookExW(type, receive, GetModuleHandleW(nullptr), 0);
        return checked(hook->m_handle);
    });
    if (!installed)
        return installed.error();
    return hook;
}

LowLevelHook::LowLevelHook(Procedure procedure)
    : m_procedure(std::move(procedure))
{}

LowLevelHook::~LowLevelHook()
{
    if (m_handle)
        m_thread.call([this] { UnhookWindowsHookEx(m_handle); });
}

LRESULT CALLBACK LowLevelHook::receive(int code, WPARAM message, LPARAM event)
{
    const auto passOn = [&] { return CallNextHookEx(nullptr, code, message, event) != 0; };
    if (code != HC_ACTION)
        return passOn();
    return hookOfThisThread->m_procedure(message, event, std::cref(passOn));
}

} // namespace platform
