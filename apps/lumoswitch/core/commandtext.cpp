#include "core/commandtext.h"

#include "platform/command_line.h"

#include <QCoreApplication>
#include <QDir>

QString quoteForShell(const QString &argument)
{
    return QString::fromStdString(platform::quoteForShell(argument.toStdString()));
}

QString quotedProgramPath()
{
    return quoteForShell(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
}
