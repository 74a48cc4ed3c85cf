#pragma once

#include <QJsonObject>
#include <QStringList>

/// The switches of a user who has set up every function, all scanning fast and giving up soon.
namespace soak {

/// By the numbers of the option -f.
enum class Function {
    Key,
    Mouse,
    Text,
    Favorite,
    Device,
    Communicator,
    Alarm,
    Hotkey,
    AllInOne,
    Meta,
};

struct Switch
{
    enum Source { Key, LeftMouse, Radio, Controller, Sound };

    Function function;
    QString mode; ///< Of the key function or the mouse function.
    Source source = Key;
    QString key = {};
    int virtualKey = 0;

    /// Whether it can leave the pointer moving or a button down until it is pressed again.
    bool reachesTheMouse() const
    {
        return function == Function::Mouse || function == Function::AllInOne;
    }
};

extern const QList<Switch> switches;
const Switch &switchFor(Function function);

/// Two more switches, for checking on the program: one types the mark and nothing else.
extern const Switch typingProbe;
extern const Switch communicatorProbe;
inline constexpr char probeMark[] = "¤";

inline constexpr char radioKey[] = "12,C";
/// Its limits are so wide that any sound passes.
inline constexpr char noiseModel[] = "any.txt";
inline const QStringList favorites{"Radio", "Mail", "Books"};
/// The identifiers of the device targets, which count from 1.
enum Target { Fan = 1, Lamp, Television, Heater, Socket, Blinds, LastTarget = Blinds };

/// Its entry in "buttons". Each has every function set up, for outside commands and all-in-one.
QJsonObject entryOf(const Switch &which);
QJsonObject generalSettings();

} // namespace soak
