#pragma once

#include "support/desktop/editor.h"
#include "support/desktop/loudspeaker.h"
#include "support/desktop/user.h"
#include "support/logcapture.h"

#include <QObject>

#include <optional>

/// The steps of the desktop tests, and the product folder, for a test written in QML.
class DesktopSteps : public QObject
{
    Q_OBJECT

public slots:
    void tapKey(const QString &key) { desktop::tapKey(key); }
    void holdKey(const QString &key) { desktop::holdKey(key); }
    void releaseKey(const QString &key) { desktop::releaseKey(key); }
    void movePointer(int x, int y) { desktop::movePointer({x, y}); }
    QPoint pointerPosition() { return desktop::pointerPosition(); }
    void clickMouse() { desktop::clickMouse(); }
    void screenshot(const QString &name) { desktop::screenshot(name); }

    /// Starts a fresh second program, which takes the focus.
    void openEditor() { m_editor.emplace(); }
    void closeEditor() { m_editor.reset(); }
    QString editorText() const { return m_editor.value().text(); }
    QStringList editorEvents() const { return m_editor.value().events(); }
    bool editorHasFocus() const { return m_editor.value().hasFocus(); }
    QRect editorRect(const QString &name) const { return m_editor.value().element(name).rect(); }

    /// Listens to the loudspeaker from now on.
    void listen() { m_loudspeaker.emplace(); }
    bool hasSounded() { return m_loudspeaker.value().hasSounded(); }

    /// Collects what is logged from now on, in place of printing it, until `takeLog`.
    void captureLog() { m_log.emplace(); }
    /// What was logged since `captureLog`. The test framework wants its own message handler back
    /// before it ends.
    QString takeLog()
    {
        const QString text = m_log ? m_log->text() : QString();
        m_log.reset();
        return text;
    }

    QString productPath(const QString &relative) const;
    QString readFile(const QString &relative) const;
    void writeFile(const QString &relative, const QString &content) const;

private:
    std::optional<desktop::Editor> m_editor;
    std::optional<desktop::Loudspeaker> m_loudspeaker;
    std::optional<LogCapture> m_log;
};
