#include "core/uinative.h"

#include "core/edition.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

constexpr QSize referenceScreen(1600, 900);

QSize screenSize()
{
    // There is no screen for a moment while the only monitor is being unplugged.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && !screen->size().isEmpty() ? screen->size() : referenceScreen;
}

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

QString baseFamily()
{
    if (!Edition::current().isParvel)
        return "Calibri";
    const int id = QFontDatabase::addApplicationFont(":/fonts/futura-bk-bt_968.ttf");
    return QFontDatabase::applicationFontFamilies(id).value(0, "Courier");
}

} // namespace

UINative::UINative(QObject *parent)
    : QObject(parent)
    , m_baseFont(baseFamily())
{}

double UINative::scaleX(double in) const
{
    return roundHalfUp(in * screenSize().width() / referenceScreen.width());
}

double UINative::scaleY(double in) const
{
    return roundHalfUp(in * screenSize().height() / referenceScreen.height());
}

double UINative::unscaleX(double in) const
{
    return in * referenceScreen.width() / screenSize().width();
}

double UINative::unscaleY(double in) const
{
    return in * referenceScreen.height() / screenSize().height();
}

QFont UINative::font(int size, QFont::Weight weight, bool underline) const
{
    QFont scaled = m_baseFont;
    scaled.setPixelSize(static_cast<int>(scaleY(size)));
    scaled.setWeight(weight);
    scaled.setUnderline(underline);
    return scaled;
}
