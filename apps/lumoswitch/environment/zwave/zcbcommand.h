#pragma once

#include <QString>

#include <functional>

/// The settings page knows the values of both enumerations.
enum class ZCBCommandType {
    None = -1,
    ConnectionTest = 1,
    Send,
    Connect,
    AddDevice,
    RemoveDevice,
    Include,
    Exclude,
    Wakeup,
};

enum class ZCBStatusCode {
    Starting,
    Successful,
    Timeout,
    GroupFull,
    NothingDetected,
    NoConnection,
    UnknownCommand,
    IoError,
    InvalidTargetGroup,
};

/// One exchange with the Z-Wave controller box: a line to it and a line back.
struct ZCBCommand
{
    ZCBCommandType type = ZCBCommandType::None;
    QString argument;   ///< a port name, a group number, or the whole line of a Send
    int timeout = 5000; ///< milliseconds
    /// Called when the command is dropped, or fails for want of a working port.
    std::function<void()> onLost = {};

    void reportLost() const
    {
        if (onLost)
            onLost();
    }

    bool opensPort() const
    {
        return type == ZCBCommandType::ConnectionTest || type == ZCBCommandType::Connect;
    }
};
