#include "support/desktop/editor.h"

#include "support/desktop/user.h"
#include "support/desktop/waiting.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace desktop {

Editor::Editor()
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readReports(); });
    m_process.start(OTHER_PROGRAM, QStringList());
    activate();
}

Editor::~Editor()
{
    m_process.disconnect();
    m_process.kill();
    m_process.waitForFinished(patienceMs);
}

Element Editor::element(const QString &name) const
{
    Element found;
    waitFor(name + " in the editor",
            [&] { return bool(found = Element::ofProcess(pid()).find(name)); });
    return found;
}

void Editor::activate()
{
    waitFor("the editor to have the focus", [this] {
        if (m_hasFocus && activeWindowTitle() == "Editor")
            return true;
        runTool("wmctrl", {"-F", "-a", "Editor"});
        return false;
    });
}

void Editor::readReports()
{
    while (m_process.canReadLine()) {
        const QJsonArray report = QJsonDocument::fromJson(m_process.readLine()).array();
        const QString kind = report.at(0).toString();
        const QString detail = report.at(1).toString();
        if (kind == "text")
            m_text = detail;
        else if (kind == "focus")
            m_hasFocus = detail == "in";
        else
            m_events.append(detail);
    }
}

} // namespace desktop
