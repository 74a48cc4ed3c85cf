#pragma once

#include <mutex>

/// A value that threads share. It can only be reached under its lock: for one expression as
/// `guarded->member`, or for as long as the result of lock() is kept.
template <typename Value>
class Guarded
{
public:
    template <typename Locked>
    struct Access
    {
        std::unique_lock<std::mutex> lock;
        Locked *value;

        Locked *operator->() const { return value; }
    };

    Access<Value> lock() { return {std::unique_lock(m_mutex), &m_value}; }
    Access<const Value> lock() const { return {std::unique_lock(m_mutex), &m_value}; }
    Access<Value> operator->() { return lock(); }
    Access<const Value> operator->() const { return lock(); }

    /// A copy of one member, to be used once the lock is free again.
    template <typename Member>
    Member get(Member Value::*member) const
    {
        return lock().value->*member;
    }

private:
    mutable std::mutex m_mutex;
    Value m_value;
};
