#pragma once

#include "platform/ui_automation.h"

#include <QObject>
#include <QRect>
#include <QVector>

/// Finds the clickable elements of what the user is working in.
class ObjectFinder : public QObject
{
    Q_OBJECT

public:
    using AutomationFactory =
        std::function<platform::Result<std::unique_ptr<platform::UiAutomation>>()>;

    explicit ObjectFinder(QObject *parent = nullptr);
    explicit ObjectFinder(AutomationFactory createAutomation, QObject *parent = nullptr);

    /// Searches once, and reports through the signals before it returns.
    Q_INVOKABLE void run();

signals:
    /// An element's place on the screen and where to click it, from the last found to the first.
    void addRect(QRect rec, QPoint point);
    void objectsFound();
    /// The search failed or found nothing.
    void objectFindError();

private:
    QVector<QRect> findItems();

    AutomationFactory m_createAutomation;
    std::vector<platform::WantedControl> m_controlTypes;
    std::optional<platform::UiElement> m_root;
};
