#include "environment/bjcontrol/bjdeviceactuatortarget.h"

#include "core/files.h"
#include "core/log.h"
#include "core/property.h"
#include "platform/shell.h"

#include <QRegularExpression>

namespace {

constexpr char notSet[] = "NOTSET";

QString unquoted(const QString &text)
{
    return text.startsWith('"') && text.endsWith('"') ? text.mid(1, text.size() - 2) : text;
}

} // namespace

BJDeviceActuatorTarget::BJDeviceActuatorTarget(QObject *parent)
    : DeviceActuatorTarget(BJControl, parent)
    , m_command(notSet)
    , m_perseoPath(notSet)
{}

void BJDeviceActuatorTarget::setCommand(const QString &command)
{
    static const QRegularExpression toolCall(R"(\APerseoCmd.exe -p \d+ \d+( \d+)?\z)",
                                             QRegularExpression::UseUnicodePropertiesOption);
    const bool valid = command == notSet || toolCall.match(command).hasMatch();
    store(this, m_hasValidCommand, valid, &BJDeviceActuatorTarget::notifyHasValidCommand);
    if (valid)
        store(this, m_command, command, &BJDeviceActuatorTarget::notifyCommand);
    else
        LOG_DEBUG("Error: %ls is not a valid command", qUtf16Printable(command));
}

void BJDeviceActuatorTarget::single()
{
    if (m_perseoPath == notSet) {
        LOG_DEBUG("Error: PerseoCmd.exe path not set");
        return;
    }
    if (m_command == notSet) {
        LOG_DEBUG("Error: command not set not set");
        return;
    }

    std::vector<std::string> arguments;
    for (const QString &word : m_command.split(' ').mid(1))
        arguments.push_back(word.toStdString());
    const auto started = platform::shellStart(toPath(unquoted(m_perseoPath)), arguments);
    if (!started) {
        LOG_ERROR("Could not start %ls: (%i) %s", qUtf16Printable(m_perseoPath),
                  started.error().code, started.error().text.c_str());
    }
}

void BJDeviceActuatorTarget::load(const QVariant &state)
{
    DeviceActuatorTarget::load(state);
    setCommand(state.toMap().value("command").toString());
}

QVariant BJDeviceActuatorTarget::save(const QVariant &state)
{
    QVariantMap map = DeviceActuatorTarget::save(state).toMap();
    map["command"] = m_command;
    return map;
}
