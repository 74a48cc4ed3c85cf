#include "platform/power.h"

#include "platform/linux/dbus_handles.h"
#include "platform/linux/error.h"

namespace platform {
namespace {

constexpr int replyTimeoutMs = 10000;

} // namespace

Result<> powerOff()
{
    dbus::BusError error;
    const dbus::PrivateConnection bus(dbus_bus_get_private(DBUS_BUS_SYSTEM, &error));
    if (!bus)
        return error.toError(ENOTCONN);
    dbus_connection_set_exit_on_disconnect(bus.get(), false);

    // Not interactive: our user could not answer a password prompt.
    const dbus_bool_t interactive = false;
    const dbus::Message call(
        dbus_message_new_method_call("org.freedesktop.login1", "/org/freedesktop/login1",
                                     "org.freedesktop.login1.Manager", "PowerOff"));
    if (!call
        || !dbus_message_append_args(call.get(), DBUS_TYPE_BOOLEAN, &interactive,
                                     DBUS_TYPE_INVALID))
        return systemError(ENOMEM);

    const dbus::Message reply(
        dbus_connection_send_with_reply_and_block(bus.get(), call.get(), replyTimeoutMs, &error));
    if (!reply)
        return error.toError(EPERM);
    return {};
}

} // namespace platform
