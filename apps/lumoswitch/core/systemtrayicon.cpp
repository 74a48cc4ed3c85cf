#include "core/systemtrayicon.h"

#include "core/log.h"
#include "platform/pointer.h"

SystemTrayIcon::SystemTrayIcon(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
    connect(&m_trayIcon, &QSystemTrayIcon::activated, this, &SystemTrayIcon::onTrayIconActivated);
}

SystemTrayIcon::~SystemTrayIcon()
{
    LOG_DEBUG("");
}

void SystemTrayIcon::setSource(const QString &source)
{
    LOG_DEBUG("source: %ls", qUtf16Printable(source));
    m_source = source;
    m_trayIcon.setIcon(QIcon(source));
    updateVisibility();
    emit notifySource();
}

void SystemTrayIcon::setVisible(bool visible)
{
    m_visible = visible;
    updateVisibility();
    emit notifyVisible();
}

void SystemTrayIcon::setToolTip(const QString &toolTip)
{
    m_trayIcon.setToolTip(toolTip);
    emit notifyToolTip();
}

QPoint SystemTrayIcon::getCursorPosition() const
{
    const auto position = platform::createPointer()->position();
    if (!position) {
        LOG_ERROR("GetCurosrPos: %i", position.error().code);
        return {};
    }
    return {position->x, position->y};
}

void SystemTrayIcon::onTrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    emit activated(static_cast<ActivationReason>(reason));
}

void SystemTrayIcon::updateVisibility()
{
    // Qt warns when the icon is shown before it has a picture.
    m_trayIcon.setVisible(m_visible && !m_trayIcon.icon().isNull());
}
