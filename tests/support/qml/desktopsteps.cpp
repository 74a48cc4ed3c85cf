#include "support/qml/desktopsteps.h"

#include "core/system.h"
#include "support/desktop/files.h"

QString DesktopSteps::productPath(const QString &relative) const
{
    return System::pathInDirectory(relative);
}

QString DesktopSteps::readFile(const QString &relative) const
{
    return QString::fromUtf8(desktop::contentOf(productPath(relative)));
}

void DesktopSteps::writeFile(const QString &relative, const QString &content) const
{
    desktop::putFile(productPath(relative), content.toUtf8());
}
