#pragma once

#include "platform/linux/dbus_handles.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <variant>
#include <vector>

namespace platform::atspi {

/// An object of a program on the bus.
struct Reference
{
    std::string service;
    std::string path;
};

/// The values of an answer with every array, structure and variant unpacked, numbers and texts each
/// in their order. Empty when the call failed. No shape of answer can be misread this way.
struct Answer
{
    std::vector<std::int64_t> numbers;
    std::vector<std::string> texts;

    std::int64_t number(std::size_t i = 0) const { return i < numbers.size() ? numbers[i] : 0; }
    std::string text() const { return texts.empty() ? std::string() : texts.front(); }
    std::vector<Reference> references() const;
};

/// A D-Bus connection that keeps many calls under way at once and never waits long for any.
class Bus
{
public:
    using Argument = std::variant<std::uint32_t, std::string>;
    using Handler = std::function<void(const Answer &)>;

    struct Method
    {
        const char *interface;
        const char *name;
        std::vector<Argument> arguments = {};
    };

    static Result<Bus> openAccessibilityBus();

    /// Queues a call. Its handler runs inside `finish`, and may queue more.
    void post(const Reference &object, const Method &method, Handler handler);
    /// Waits for the queued calls. Fails when the answers stop coming; when they merely take too
    /// long, the remaining calls are dropped.
    Result<> finish();
    Result<Answer> call(const Reference &object, const Method &method);

    /// The process behind a service; 0 when it has gone.
    std::int64_t processOf(const std::string &service);
    /// Has `work` done every moment while waiting.
    void whileWaiting(std::function<void()> work) { m_whileWaiting = std::move(work); }

private:
    static Result<Bus> open(const std::string &address);
    void sendQueued();
    bool takeAnswers();

    dbus::PrivateConnection m_connection;
    std::deque<std::pair<dbus::Message, Handler>> m_queued;
    std::map<dbus_uint32_t, Handler> m_sent;
    std::function<void()> m_whileWaiting;
};

} // namespace platform::atspi
