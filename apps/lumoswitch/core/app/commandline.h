#pragma once

#include <QCommandLineParser>

#include <optional>

/// The options of the program.
class CommandLine
{
public:
    struct ButtonCommand
    {
        int identifier;
        int actuator;
        QString target;
    };

    CommandLine();

    /// False for arguments that only earn the help, the version or an error message. Needs no
    /// application object.
    bool startsProgram(const QStringList &arguments);

    /// Shows the help, the version or an error message and ends the process, if that is what the
    /// arguments come to.
    void process(const QStringList &arguments);

    bool minimized() const;
    std::optional<ButtonCommand> buttonCommand() const;

private:
    QCommandLineParser m_parser;
};
