#pragma once

#include "support/desktop/program.h"

#include <QJsonArray>

/// Settings that give the program switches, as a user who has set them up would have them.
namespace desktop {

/// The stored codes of some keys and mouse buttons.
enum SwitchCode { Space = 0x20, F5 = 0x74, F6 = 0x75, F7 = 0x76, F8 = 0x77, LeftMouse = 0x10000 };

/// The entry of a button that has been pressed before. `function` is "Text", "Key", ...
inline QJsonObject switchOn(SwitchCode code, const QString &function, const QJsonObject &settings)
{
    return {{"displayName", "Button"},
            {"pressCount", 1},
            {"activatingKeys", QJsonArray{QJsonObject{{"vkCode", code}, {"name", "key"}}}},
            {"currentActuator", function + "Actuator"},
            {function.left(1).toLower() + function.mid(1) + "Actuator", settings}};
}

/// The settings of the text function, with each text active.
inline QJsonObject texts(const QStringList &strings)
{
    QJsonArray items;
    for (const QString &string : strings)
        items.append(
            QJsonObject{{"string", string}, {"active", true}, {"image", "image://gfx/Ab.svg"}});
    return {{"items", items}, {"write", true}};
}

/// The configuration with these buttons, numbered from 0, to which the program listens.
inline QJsonObject withSwitches(const QList<QJsonObject> &buttons, QJsonObject config = {})
{
    QJsonArray entries;
    for (QJsonObject entry : buttons) {
        entry["identifier"] = entries.size();
        entries.append(entry);
    }
    config["buttons"] = entries;
    config["listenKeyboard"] = true;
    config["listenMouse"] = true;
    return config;
}

/// Starts the program listening to these buttons, numbered from 0, and waits until it does.
inline void startWithSwitches(Program &program, const QList<QJsonObject> &buttons,
                              const QJsonObject &config = {}, const QStringList &arguments = {"-m"})
{
    program.writeDocument("config", withSwitches(buttons, config));
    program.start(arguments);
    program.waitForLog(QString("found %1 buttons").arg(buttons.size()));
    program.root().name(); // It answers only when it is through with loading them.
}

} // namespace desktop
