#include "platform/power.h"

#include "platform/linux/error.h"

#include <dbus/dbus.h>

#include <memory>

namespace platform {
namespace {

constexpr int replyTimeoutMs = 10000;

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

struct BusError : DBusError
{
    BusError() { dbus_error_init(this); }
    ~BusError() { dbus_error_free(this); }

    Error toError(int code) const { return {code, message ? message : ""}; }
};

void disconnect(DBusConnection *connection)
{
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

} // namespace

Result<> powerOff()
{
    BusError error;
    const std::unique_ptr<DBusConnection, decltype(&disconnect)> bus(
        dbus_bus_get_private(DBUS_BUS_SYSTEM, &error), disconnect);
    if (!bus)
        return error.toError(ENOTCONN);
    dbus_connection_set_exit_on_disconnect(bus.get(), false);

    // Not interactive: our user could not answer a password prompt.
    const dbus_bool_t interactive = false;
    const Message call(dbus_message_new_method_call("org.freedesktop.login1",
                                                    "/org/freedesktop/login1",
                                                    "org.freedesktop.login1.Manager", "PowerOff"),
                       dbus_message_unref);
    if (!call
        || !dbus_message_append_args(call.get(), DBUS_TYPE_BOOLEAN, &interactive,
                                     DBUS_TYPE_INVALID))
        return systemError(ENOMEM);

    const Message reply(
        dbus_connection_send_with_reply_and_block(bus.get(), call.get(), replyTimeoutMs, &error),
        dbus_message_unref);
    if (!reply)
        return error.toError(EPERM);
    return {};
}

} // namespace platform
