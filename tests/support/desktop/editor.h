#pragma once

#include "support/desktop/element.h"

#include <QProcess>

namespace desktop {

/// A real second program, titled "Editor": the text field "Text" above the buttons "Yes" and "No".
/// It has the focus once constructed. What it reports arrives through the event loop.
class Editor
{
public:
    Editor();
    ~Editor();

    QString text() const { return m_text; }
    bool hasFocus() const { return m_hasFocus; }
    /// What it has received, in order: "press F5", "release left", "double left", "wheel up",
    /// "click Yes".
    QStringList events() const { return m_events; }
    void clearEvents() { m_events.clear(); }

    qint64 pid() const { return m_process.processId(); }
    Element element(const QString &name) const;

    /// Brings it to the front and waits for the focus.
    void activate();

private:
    void readReports();

    QProcess m_process;
    QString m_text;
    QStringList m_events;
    bool m_hasFocus = false;
};

} // namespace desktop
