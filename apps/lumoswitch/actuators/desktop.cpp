#include "actuators/desktop.h"

#include <QCoreApplication>

Desktop &Desktop::instance()
{
    static Desktop desktop = [] {
        qAddPostRoutine([] { instance().input.releaseAll(); });
        return Desktop();
    }();
    return desktop;
}
