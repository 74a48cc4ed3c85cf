#include "core/app/commandline.h"

#include "core/externalcommandlistener.h"

#include <QCoreApplication>

CommandLine::CommandLine()
{
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOptions({
        {{"m", "minimized"}, QCoreApplication::translate("Application", "Startup minimized")},
        {{"b", "button"},
         QCoreApplication::translate("Application", "Press button <identifier>"),
         "identifier"},
        {{"f", "function"},
         QCoreApplication::translate("Application", "Perform <function> of button"),
         "function"},
        {{"t", "target"},
         QCoreApplication::translate("Application", "Use <target> of button funktion"),
         "target"},
    });
}

bool CommandLine::startsProgram(const QStringList &arguments)
{
    return m_parser.parse(arguments) && !m_parser.isSet("help") && !m_parser.isSet("help-all")
           && !m_parser.isSet("version");
}

void CommandLine::process(const QStringList &arguments)
{
    m_parser.setApplicationDescription(QCoreApplication::applicationName());
    m_parser.process(arguments);
}

bool CommandLine::minimized() const
{
    return m_parser.isSet("minimized");
}

std::optional<CommandLine::ButtonCommand> CommandLine::buttonCommand() const
{
    if (!m_parser.isSet("button"))
        return std::nullopt;

    ButtonCommand command{
        m_parser.value("button").toInt(), ExternalCommandListener::ownFunction, {}};
    if (m_parser.isSet("function")) {
        command.actuator = m_parser.value("function").toInt();
        command.target = m_parser.value("target");
    }
    return command;
}
