#include "platform/linux/accessibility/bus.h"

#include "platform/linux/error.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;

namespace platform::atspi {
namespace {

constexpr auto longestSilence = 1500ms;
constexpr auto longestWait = 4s;
constexpr int pollMs = 2;
constexpr std::size_t mostCallsUnderWay = 128;

const Reference busDaemon{DBUS_SERVICE_DBUS, DBUS_PATH_DBUS};

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

void unpack(DBusMessageIter &values, Answer &answer)
{
    for (int type; (type = dbus_message_iter_get_arg_type(&values)) != DBUS_TYPE_INVALID;
         dbus_message_iter_next(&values)) {
        DBusBasicValue value{};
        if (dbus_type_is_container(type)) {
            DBusMessageIter inner;
            dbus_message_iter_recurse(&values, &inner);
            unpack(inner, answer);
        } else if (type == DBUS_TYPE_STRING || type == DBUS_TYPE_OBJECT_PATH) {
            dbus_message_iter_get_basic(&values, &value);
            answer.texts.emplace_back(value.str);
        } else if (type == DBUS_TYPE_INT32 || type == DBUS_TYPE_UINT32) {
            dbus_message_iter_get_basic(&values, &value);
            answer.numbers.push_back(type == DBUS_TYPE_INT32 ? std::int64_t(value.i32) : value.u32);
        }
    }
}

Answer answerOf(DBusMessage *reply)
{
    Answer answer;
    DBusMessageIter values;
    if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN
        && dbus_message_iter_init(reply, &values))
        unpack(values, answer);
    return answer;
}

/// Null for a malformed reference, over which the library would end the process.
dbus::Message callOf(const Reference &object, const Bus::Method &method)
{
    if (!dbus_validate_bus_name(object.service.c_str(), nullptr)
        || !dbus_validate_path(object.path.c_str(), nullptr))
        return nullptr;
    dbus::Message message(dbus_message_new_method_call(object.service.c_str(), object.path.c_str(),
                                                       method.interface, method.name));
    if (!message)
        return nullptr;
    for (const Bus::Argument &argument : method.arguments) {
        if (const auto *number = std::get_if<std::uint32_t>(&argument)) {
            dbus_message_append_args(message.get(), DBUS_TYPE_UINT32, number, DBUS_TYPE_INVALID);
        } else {
            const char *text = std::get<std::string>(argument).c_str();
            dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
        }
    }
    return message;
}

} // namespace

std::vector<Reference> Answer::references() const
{
    std::vector<Reference> result;
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
        result.push_back({texts[i], texts[i + 1]});
    return result;
}

Result<Bus> Bus::openAccessibilityBus()
{
    if (const std::string address = environment("AT_SPI_BUS_ADDRESS"); !address.empty())
        return open(address);

    const std::string sessionAddress = environment("DBUS_SESSION_BUS_ADDRESS");
    Result<Bus> session =
        open(sessionAddress.empty() ? "unix:path=" + environment("XDG_RUNTIME_DIR") + "/bus"
                                    : sessionAddress);
    if (!session)
        return session.error();
    const Result<Answer> address =
        session->call({"org.a11y.Bus", "/org/a11y/bus"}, {"org.a11y.Bus", "GetAddress"});
    if (!address)
        return address.error();
    return open(address->text());
}

Result<Bus> Bus::open(const std::string &address)
{
    Bus bus;
    dbus::BusError error;
    bus.m_connection.reset(dbus_connection_open_private(address.c_str(), &error));
    if (!bus.m_connection)
        return error.toError(ENOTCONN);
    // The library's own registration would wait for a stalled daemon without limit.
    if (const Result<Answer> hello = bus.call(busDaemon, {DBUS_INTERFACE_DBUS, "Hello"}); !hello)
        return hello.error();
    return bus;
}

void Bus::post(const Reference &object, const Method &method, Handler handler)
{
    if (dbus::Message message = callOf(object, method))
        m_queued.emplace_back(std::move(message), std::move(handler));
}

Result<> Bus::finish()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastAnswer = start;

    Result<> outcome;
    while (outcome && !(m_queued.empty() && m_sent.empty()) && lastAnswer - start < longestWait) {
        sendQueued();
        if (m_whileWaiting)
            m_whileWaiting();
        if (!dbus_connection_read_write(m_connection.get(), pollMs))
            outcome = systemError(ENOTCONN);
        else if (takeAnswers())
            lastAnswer = Clock::now();
        else if (Clock::now() - lastAnswer > longestSilence)
            outcome = systemError(ETIMEDOUT);
    }
    m_queued.clear();
    m_sent.clear();
    return outcome;
}

Result<Answer> Bus::call(const Reference &object, const Method &method)
{
    Answer result;
    post(object, method, [&](const Answer &answer) { result = answer; });
    if (const Result<> finished = finish(); !finished)
        return finished.error();
    return result;
}

std::int64_t Bus::processOf(const std::string &service)
{
    const Method processId{DBUS_INTERFACE_DBUS, "GetConnectionUnixProcessID", {service}};
    return call(busDaemon, processId).valueOr({}).number();
}

void Bus::sendQueued()
{
    for (; !m_queued.empty() && m_sent.size() < mostCallsUnderWay; m_queued.pop_front()) {
        auto &[message, handler] = m_queued.front();
        dbus_uint32_t serial = 0;
        if (dbus_connection_send(m_connection.get(), message.get(), &serial))
            m_sent.emplace(serial, std::move(handler));
    }
}

bool Bus::takeAnswers()
{
    bool any = false;
    while (const dbus::Message message{dbus_connection_pop_message(m_connection.get())}) {
        if (auto call = m_sent.extract(dbus_message_get_reply_serial(message.get()))) {
            call.mapped()(answerOf(message.get()));
            any = true;
        }
    }
    return any;
}

} // namespace platform::atspi
