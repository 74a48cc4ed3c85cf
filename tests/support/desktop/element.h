#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

namespace desktop {

/// A window or control of another process, as the accessibility bus shows it.
class Element
{
public:
    /// The numbers are those of the AT-SPI protocol.
    enum class State { Checked = 4, Enabled = 8, Focused = 12, Selected = 23, Showing = 25 };

    Element() = default;

    /// The root element of a process; null until it has joined the bus.
    static Element ofProcess(qint64 pid);

    explicit operator bool() const { return !m_path.isEmpty(); }

    QString name() const;
    QString role() const; ///< "push button", "check box", "page tab", "label", "frame", ...
    QString text() const;
    QRect rect() const; ///< in screen coordinates
    bool is(State state) const;
    QList<Element> children() const;

    /// The visible descendants that match, in document order.
    QList<Element> findAll(const std::function<bool(const Element &)> &matches) const;
    /// The first visible descendant of that name and, when given, role; null when there is none.
    Element find(const QString &name, const QString &role = {}) const;
    /// The visible descendants, one a line: what to look at when a step finds nothing.
    QString describe() const;

    /// Clicks its middle with the real pointer, once it has stopped moving.
    void click() const;
    /// Runs its default action, which works also while it is scrolled out of sight.
    void activate() const;

private:
    Element(QString service, QString path);

    QString m_service;
    QString m_path;
};

} // namespace desktop
