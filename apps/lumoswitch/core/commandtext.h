#pragma once

#include <QString>

// Pieces of the command lines that the user copies into a shell or a shortcut.

QString quoteForShell(const QString &argument);
QString quotedProgramPath();
