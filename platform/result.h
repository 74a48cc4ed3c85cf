#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

/// A failure as the operating system reported it.
struct Error
{
    int code = 0;
    std::string text; ///< UTF-8
};

/// The value of a call that succeeded, or the error of one that did not. `Result<>` has no value:
/// `return {};` reports its success.
template <typename T = std::monostate>
class [[nodiscard]] Result
{
public:
    Result() = default;
    Result(T value)
        : m_outcome(std::move(value))
    {}
    Result(Error error)
        : m_outcome(std::move(error))
    {}

    explicit operator bool() const { return m_outcome.index() == 0; }

    T &operator*() & { return std::get<T>(m_outcome); }
    const T &operator*() const & { return std::get<T>(m_outcome); }
    T &&operator*() && { return std::get<T>(std::move(m_outcome)); }
    T *operator->() { return &**this; }
    const T *operator->() const { return &**this; }

    T valueOr(T fallback) const { return *this ? **this : std::move(fallback); }
    const Error &error() const { return std::get<Error>(m_outcome); }

private:
    std::variant<T, Error> m_outcome;
};

} // namespace platform
