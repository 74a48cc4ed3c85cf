#pragma once

#include "support/devices/preload.h"

#include <QSaveFile>
#include <QTemporaryDir>

namespace simulated {

/// The game controller "Switch box", with sixteen buttons, for another process. It starts
/// unplugged.
class Gamepad
{
public:
    static constexpr char guid[] = "{ABCD1234-0000-0000-0000-504944564944}";

    void exposeTo(QProcessEnvironment &environment) const
    {
        preload(environment, GAMEPAD_PRELOAD);
        environment.insert("GAMEPAD_STATE", stateFile());
    }

    bool isPlugged() const { return QFile::exists(stateFile()); }
    void plug() const { hold({}); }
    void unplug() const { QFile::remove(stateFile()); }
    void release() const { hold({}); }

    void hold(std::initializer_list<int> buttons) const
    {
        uint down = 0;
        for (const int button : buttons)
            down |= 1u << button;
        QSaveFile file(stateFile());
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::number(down));
        file.commit();
    }

private:
    QString stateFile() const { return m_folder.filePath("buttons"); }

    QTemporaryDir m_folder;
};

} // namespace simulated
