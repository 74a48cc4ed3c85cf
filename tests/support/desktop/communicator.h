#pragma once

#include "support/desktop/program.h"

#include <QElapsedTimer>

namespace desktop {

/// The settings of a communicator that scans briskly, with the commonest letters first.
QJsonObject briskCommunicator();

/// The full-screen communicator. Its cells go by what is said of them: "a", "Space", "Speak".
class Communicator
{
public:
    explicit Communicator(const Program &program, QString switchKey = {});

    bool isOpen() const { return bool(window()); }
    bool offers(const QString &name) const { return bool(window().find(name, "push button")); }
    QString message() const { return window().find("Message").text(); }

    /// Waits for a cell.
    Element cell(const QString &name) const;
    void click(const QStringList &names) const;
    /// Chooses cells with the switch: a press to start, one for the row and one for the cell.
    void scanTo(const QStringList &names);

private:
    Element window() const;
    void pressOn(const Element &target);

    const Program &m_program;
    QString m_switchKey;
    /// Since the last moment at which the highlight cannot have been on the target yet.
    QElapsedTimer m_sinceElsewhere;
};

} // namespace desktop
