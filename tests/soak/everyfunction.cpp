#include "soak/everyfunction.h"

#include "support/desktop/switches.h"
#include "support/devices/gamepad.h"
#include "support/devices/storedtargets.h"

namespace soak {
namespace {

using Object = QJsonObject;

const char *const functionNames[] = {"Key",          "Mouse", "Text",   "Favorite", "Device",
                                     "Communicator", "Alarm", "Hotkey", "AllInOne", "Meta"};

Object scanning()
{
    return {{"delay", 250}, {"firstStepDelay", 100}, {"repeats", 1}};
}

Object alarm()
{
    return {{"repeatsAmount", 1}, {"alarmMessage", "Help"}};
}

Object communicator()
{
    Object stepping = scanning();
    stepping["repressTime"] = 300;
    stepping["longPress"] = 900;
    return {{"stepping", stepping}, {"alarm", alarm()}, {"usedLanguage", "en_US"}};
}

Object keyFunction(const QString &mode)
{
    return {{"configMode", mode},    {"fullScreen", communicator()},
            {"showInfoPopup", true}, {"text", "A"},
            {"code", 'A'},           {"mod", 1}};
}

Object mouseFunction(const QString &mode)
{
    const Object objectFind{{"objectStepDelay", 250}, {"instantMove", true}};
    return {{"currentMode", mode},
            {"x", 40},
            {"y", 25},
            {"stepping", Object{{"objectFind", objectFind}}}};
}

Object textFunction()
{
    Object settings = desktop::texts({"Yes please", "Hyvää päivää €", "No\nthanks"});
    settings["speak"] = true;
    return settings;
}

Object hotkeyFunction()
{
    const auto chord = [](const char *name, const char *modifier, int key) {
        return Object{{"string", name},
                      {modifier, true},
                      {"vkCode", key},
                      {"active", true},
                      {"image", "image://gfx/altTab.svg"}};
    };
    return {{"items",
             QJsonArray{chord("Select all", "useCtrl", 'A'), chord("Copy", "useCtrl", 'C'),
                        chord("Switch", "useAlt", '\t'), chord("Desktop", "useWindows", 'D')}}};
}

Object favoriteFunction()
{
    QJsonArray stored;
    for (const QString &name : favorites)
        stored.append(Object{{"name", name}, {"active", true}, {"position", stored.size()}});
    return {{"active", stored}};
}

Object sourceOf(const Switch &which)
{
    if (which.source == Switch::Radio)
        return {{"eldatButton", true}, {"serial", 0x4A}};
    if (which.source == Switch::Controller)
        return {{"DIDButton", true}, {"ownerGUID", simulated::Gamepad::guid}, {"buttonNbr", 0}};
    if (which.source == Switch::Sound)
        return {{"noiseModels", QJsonArray{noiseModel}}};
    const int code = which.source == Switch::LeftMouse ? desktop::LeftMouse : which.virtualKey;
    return {{"activatingKeys", QJsonArray{Object{{"vkCode", code}, {"name", which.key}}}}};
}

Object dwellClicker()
{
    QJsonArray actions;
    for (const char *type : {"Left", "Drag", "OpenFullscreen", "AltTab", "Double", "Sleep"}) {
        actions.append(Object{{"clickType", type},
                              {"defaultName", true},
                              {"defaultImage", true},
                              {"timeToSelect", 500}});
    }
    return {{"use", true}, {"mouseActions", actions}};
}

} // namespace

const QList<Switch> switches{
    {Function::Key, "Stepping", Switch::Key, "F1", 0x70},
    {Function::Key, "Key", Switch::Key, "F2", 0x71},
    {Function::Key, "fullScreen", Switch::Key, "F3", 0x72},
    {Function::Mouse, "Scanning", Switch::Key, "F4", 0x73},
    {Function::Mouse, "Press", Switch::LeftMouse},
    {Function::Mouse, "Move", Switch::Key, "F5", 0x74},
    {Function::Text, {}, Switch::Key, "F6", 0x75},
    {Function::Hotkey, {}, Switch::Key, "F7", 0x76},
    {Function::Favorite, {}, Switch::Key, "F8", 0x77},
    {Function::Device, {}, Switch::Key, "F9", 0x78},
    {Function::Communicator, {}, Switch::Key, "F10", 0x79},
    {Function::Alarm, {}, Switch::Key, "F11", 0x7A},
    {Function::Meta, {}, Switch::Key, "F12", 0x7B},
    {Function::AllInOne, "Press", Switch::Key, "space", 0x20},
    {Function::AllInOne, "Scanning", Switch::Radio},
    {Function::Key, "Stepping", Switch::Controller},
    {Function::Hotkey, {}, Switch::Sound},
};

const Switch typingProbe{Function::Text, {}, Switch::Key, "Prior", 0x21};
const Switch communicatorProbe{Function::Communicator, {}, Switch::Key, "Next", 0x22};

const Switch &switchFor(Function function)
{
    return *std::find_if(switches.begin(), switches.end(),
                         [function](const Switch &each) { return each.function == function; });
}

QJsonObject entryOf(const Switch &which)
{
    const QString name = functionNames[int(which.function)];
    Object entry = sourceOf(which);
    entry["displayName"] = name;
    entry["pressCount"] = 1;
    entry["currentActuator"] = (which.function == Function::Meta ? "meta" : name) + "Actuator";
    entry["keyActuator"] = keyFunction(which.mode);
    entry["mouseActuator"] = mouseFunction(which.mode);
    entry["textActuator"] = textFunction();
    entry["hotkeyActuator"] = hotkeyFunction();
    entry["favoriteActuator"] = favoriteFunction();
    entry["deviceActuator"] =
        simulated::deviceFunction({Fan, Lamp, Television, Heater, Socket, Blinds});
    entry["communicatorActuator"] = communicator();
    entry["alarmActuator"] = alarm();

    if (which.key == typingProbe.key) {
        entry["textActuator"] = desktop::texts({probeMark});
    } else {
        entry["presSoundIndex"] = int(which.function) % 5;
        entry["repeatDelay"] = 700;
    }
    return entry;
}

QJsonObject generalSettings()
{
    const Object limits{
        {"modelName", noiseModel}, {"lwrbnd", 0}, {"uprbnd", 100000}, {"loccut", 1.1}};
    return {{"acceptNewButtons", false},
            {"useNoiseRecognition", true},
            {"nrSettings", Object{{"noiseTimeout", 1500}, {"nrModelSettings", QJsonArray{limits}}}},
            {"stepping", scanning()},
            {"speakOnText", true},
            {"speakOnMeta", true},
            {"fullScreen", Object{{"alarm", alarm()}}},
            {"pointerImage", Object{{"usePointer", true}}},
            {"guide", Object{{"useMode", 1}}},
            {"handsfree", dwellClicker()}};
}

} // namespace soak
