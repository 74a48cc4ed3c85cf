#pragma once

#include "support/devices/simulatedgateway.h"

#include <QJsonArray>

/// Settings for the simulated devices, as a user who has set them up would have them.
namespace simulated {

inline QJsonObject storedTarget(int id, const QString &name, int sendingDevice, QJsonObject own)
{
    own["targetId"] = id;
    own["name"] = name;
    own["sendingDevice"] = sendingDevice;
    own["image"] = "image://icons/050040-light.svg";
    own["active"] = true;
    return own;
}

/// A code switch, house A, whose unit number is the target's identifier.
inline QJsonObject codeSwitchTarget(int id, const QString &name, const Gateway &gateway)
{
    return storedTarget(
        id, name, 1,
        {{"gateway", gateway.mac()}, {"model", "codeswitch"}, {"keyCode", "A"}, {"unitcode", id}});
}

inline QJsonObject lampTarget(int id, const Gateway &gateway)
{
    return storedTarget(
        id, "Lamp", 2,
        {{"gateway", gateway.mac()}, {"id", 1}, {"deviceName", "Lamp"}, {"isSwitch", true}});
}

/// The value of "telldusDevices", with the token in the clear as earlier versions left it.
inline QJsonArray gatewayRecords(const Gateway &gateway)
{
    return {QJsonObject{{"mac", gateway.mac()}, {"token", QString(gateway.accessToken)}}};
}

/// The settings of a button's device function.
inline QJsonObject deviceFunction(const QJsonArray &targetIds)
{
    return {{"targets", targetIds}};
}

} // namespace simulated
