#include "core/app/types.h"

#include "actuators/alarmactuator.h"
#include "actuators/communicatoractuator.h"
#include "actuators/favorites/favoriteactuator.h"
#include "actuators/hotkeyactuator.h"
#include "actuators/keyactuator.h"
#include "actuators/mouseactuator.h"
#include "actuators/pointer/objectfinder.h"
#include "actuators/pointer/polltimer.h"
#include "actuators/systemdefinedactuator.h"
#include "actuators/textactuator.h"
#include "actuators/windowsactuator.h"
#include "communication/clippboardmanipulator.h"
#include "communication/prediction/suggestion.h"
#include "communication/speech/sapi5.h"
#include "core/configuration.h"
#include "core/externalcommandlistener.h"
#include "core/imageprovider.h"
#include "core/logtext.h"
#include "core/secondopenlistener.h"
#include "core/sleepsignaler.h"
#include "core/soundplayer.h"
#include "core/startup.h"
#include "core/systemtasks.h"
#include "core/systemtrayicon.h"
#include "core/uinative.h"
#include "environment/bjcontrol/bjdeviceactuatortarget.h"
#include "environment/irtrans/irtransdeviceactuatortarget.h"
#include "environment/radio/eldatdeviceactuatortarget.h"
#include "environment/targets/deviceactuator.h"
#include "environment/telldus/livedeviceactuatortarget.h"
#include "environment/telldus/offline433deviceactuatortarget.h"
#include "environment/zwave/zcbtarget.h"
#include "input/buttonset.h"
#include "input/controllers/didsetmaster.h"
#include "input/inputlistener.h"
#include "input/keycodes.h"
#include "input/noise/noiserecognition.h"
#include "input/radio/eldatbuttonset.h"

#include <QQmlEngine>
#include <QTimer>

namespace {

template <typename T>
void add(const char *module, const char *name)
{
    qmlRegisterType<T>(module, 1, 0, name);
}

template <typename T>
void addSingleton(const char *module, const char *name)
{
    qmlRegisterSingletonType<T>(module, 1, 0, name,
                                [](QQmlEngine *, QJSEngine *) -> QObject * { return new T; });
}

void registerCoreTypes()
{
    add<SleepSignaler>("Shutdown", "SleepSignaler");
    add<SecondOpenListener>("Shutdown", "SecondOpenListener");
    add<ExternalCommandListener>("Shutdown", "ExternalCommandListener");
    add<SystemTasks>("Shutdown", "SystemTasks");
    add<SoundPlayer>("Sounds", "SoundPlayer");
    add<SystemTrayIcon>("Buttons", "SystemTrayIcon");
    add<Startup>("Buttons", "Startup");
    add<Configuration>("Buttons", "Configuration");
    add<ImageEnumerator>("Buttons", "ImageEnumerator");
    add<ImageProvider>("Buttons", "ImageProvider");
    add<ImageSpec>("Buttons", "ImageSpec");
    add<QTimer>("Buttons",
                "SystemTimer"); // A Timer follows the animation clock, and is often late.
    addSingleton<UINative>("UINative", "UINative");
    addSingleton<LogText>("Buttons", "LogText");
}

void registerInputTypes()
{
    add<Button>("Buttons", "ButtonModel");
    add<ButtonEvent>("Buttons", "ButtonEvent");
    add<ButtonSet>("Buttons", "ButtonSet");
    add<KeyboardButton>("Buttons", "KeyboardButton");
    add<InputListener>("Buttons", "InputListener");
    add<EldatDevice>("Eldat", "EldatDevice");
    add<EldatButton>("Eldat", "EldatButton");
    add<EldatButtonSet>("Eldat", "EldatButtonSet");
    add<DIDButton>("DID", "DIDButton");
    add<DIDButtonSet>("DID", "DIDButtonSet");
    add<DIDSetMaster>("Buttons", "DIDSetMaster");
    qmlRegisterAnonymousType<PolledButton>("Buttons", 1);
    add<NoiseRecognition>("Buttons", "NoiseRecognition");
    addSingleton<KeyCodes>("Buttons", "KeyCodes");
}

void registerActuatorTypes()
{
    qmlRegisterAnonymousType<ActuatorItem>("Buttons", 1);
    add<Actuator>("Buttons", "Actuator");
    add<KeyActuator>("Buttons", "KeyActuator");
    add<HotkeyActuator>("Buttons", "HotkeyActuator");
    add<HotkeyActuatorItem>("Buttons", "HotkeyActuatorItem");
    add<TextActuator>("Buttons", "TextActuator");
    add<TextActuatorItem>("Buttons", "TextActuatorItem");
    add<WindowsActuator>("Buttons", "WindowsActuator");
    add<MouseActuator>("Buttons", "MouseActuator");
    add<MouseButtonTarget>("Buttons", "MouseButtonTarget");
    add<SystemDefinedActuator>("Buttons", "SystemDefinedActuator");
    add<SystemDefinedStepingTarget>("Buttons", "SystemDefinedStepingTarget");
    add<SysDefiToggleStepingTarget>("Buttons", "SysDefiToggleStepingTarget");
    add<AlarmActuator>("Buttons", "AlarmActuator");
    add<CommunicatorActuator>("Buttons", "CommunicatorActuator");
    add<Favorite>("Buttons", "Favorite");
    add<FavoritesExplorer>("Buttons", "FavoritesExplorer");
    add<FavoriteActuator>("Buttons", "FavoriteActuator");
    add<ObjectFinder>("Buttons", "ObjectFinder");
    add<PollTimer>("Buttons", "PollTimer");
}

void registerCommunicationTypes()
{
    add<ClippboardManipulator>("Buttons", "ClippboardManipulator");
    add<Sapi5>("Buttons", "Sapi5");
    add<Suggestion>("TextCompletion", "Suggestion");
}

void registerEnvironmentTypes()
{
    add<DeviceActuatorTarget>("Buttons", "DeviceActuatorTarget");
    add<DeviceListManager>("Buttons", "DeviceListManager");
    add<DeviceActuator>("Buttons", "DeviceActuator");
    add<EldatDeviceActuatorTarget>("Buttons", "EldatDeviceActuatorTarget");
    add<TelldusController>("Telldus", "TelldusController");
    add<TelldusLiveDevice>("Telldus", "TelldusLiveDevice");
    add<LiveDeviceActuatorTarget>("Telldus", "LiveDeviceActuatorTarget");
    add<Offline433DeviceActuatorTarget>("Telldus", "Offline433DeviceActuatorTarget");
    add<IrTransController>("IrTrans", "IrTransController");
    add<IrTransDeviceActuatorTarget>("IrTrans", "IrTransDeviceActuatorTarget");
    add<ZCBDevice>("HousemateZwave", "ZCBDevice");
    add<ZCBDeviceProperties>("HousemateZwave", "ZCBDeviceProperties");
    add<ZCBTarget>("HousemateZwave", "ZCBTarget");
    add<BJDeviceActuatorTarget>("BJControl", "BJDeviceActuatorTarget");
    qmlRegisterUncreatableType<TelldusGateway>("Telldus", 1, 0, "TelldusGateway",
                                               "Found by search");
    qmlRegisterUncreatableType<IrTransDevice>("IrTrans", 1, 0, "IrTransDevice", "Found by search");
}

} // namespace

void registerTypes()
{
    registerCoreTypes();
    registerInputTypes();
    registerActuatorTypes();
    registerCommunicationTypes();
    registerEnvironmentTypes();
}
