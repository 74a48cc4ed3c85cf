#pragma once

#include "platform/result.h"

#include <dbus/dbus.h>

#include <memory>

namespace platform::dbus {

struct Releaser
{
    void operator()(DBusMessage *message) const { dbus_message_unref(message); }
    void operator()(DBusConnection *connection) const
    {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};

using Message = std::unique_ptr<DBusMessage, Releaser>;
using PrivateConnection = std::unique_ptr<DBusConnection, Releaser>;

struct BusError : DBusError
{
    BusError() { dbus_error_init(this); }
    ~BusError() { dbus_error_free(this); }

    Error toError(int code) const { return {code, message ? message : ""}; }
};

} // namespace platform::dbus
