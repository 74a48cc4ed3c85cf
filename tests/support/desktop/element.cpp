#include "support/desktop/element.h"

#include "support/desktop/user.h"
#include "support/desktop/waiting.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QTest>

namespace desktop {
namespace {

const QString accessible = "org.a11y.atspi.Accessible";

QDBusConnection accessibilityBus()
{
    static const QDBusConnection bus = [] {
        const QDBusMessage address =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        return QDBusConnection::connectToBus(address.arguments().value(0).toString(), "a11y");
    }();
    return bus;
}

/// The first value of the answer; invalid when the element is gone.
QVariant call(const QString &service, const QString &path, const QString &interface,
              const QString &method, const QVariantList &arguments = {})
{
    if (path.isEmpty())
        return {};
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = accessibilityBus().call(message, QDBus::Block, patienceMs);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}

} // namespace

Element::Element(QString service, QString path)
    : m_service(std::move(service))
    , m_path(std::move(path))
{}

Element Element::ofProcess(qint64 pid)
{
    const Element registry("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root");
    for (const Element &application : registry.children()) {
        if (accessibilityBus().interface()->servicePid(application.m_service).value() == pid)
            return application;
    }
    return {};
}

QString Element::name() const
{
    return call(m_service, m_path, "org.freedesktop.DBus.Properties", "Get", {accessible, "Name"})
        .value<QDBusVariant>()
        .variant()
        .toString();
}

QString Element::role() const
{
    return call(m_service, m_path, accessible, "GetRoleName").toString();
}

QString Element::text() const
{
    return call(m_service, m_path, "org.a11y.atspi.Text", "GetText", {0, -1}).toString();
}

QRect Element::rect() const
{
    const uint screenCoordinates = 0;
    return qdbus_cast<QRect>(
        call(m_service, m_path, "org.a11y.atspi.Component", "GetExtents", {screenCoordinates}));
}

bool Element::is(State state) const
{
    const auto words = qdbus_cast<QList<uint>>(call(m_service, m_path, accessible, "GetState"));
    return words.value(0) >> int(state) & 1;
}

QList<Element> Element::children() const
{
    const QVariant reply = call(m_service, m_path, accessible, "GetChildren");
    if (!reply.isValid())
        return {};

    QList<Element> result;
    const auto references = reply.value<QDBusArgument>();
    references.beginArray();
    while (!references.atEnd()) {
        QString service;
        QDBusObjectPath path;
        references.beginStructure();
        references >> service >> path;
        references.endStructure();
        result.append({service, path.path()});
    }
    references.endArray();
    return result;
}

QList<Element> Element::findAll(const std::function<bool(const Element &)> &matches) const
{
    QList<Element> found;
    for (const Element &child : children()) {
        if (!child.is(State::Showing))
            continue;
        if (matches(child))
            found.append(child);
        found += child.findAll(matches);
    }
    return found;
}

Element Element::find(const QString &name, const QString &role) const
{
    return findAll([&](const Element &element) {
               return element.name() == name && (role.isEmpty() || element.role() == role);
           })
        .value(0);
}

QString Element::describe() const
{
    QStringList lines;
    for (const Element &element : findAll([](const Element &) { return true; }))
        lines.append(element.role() + ": " + element.name());
    return lines.join('\n');
}

void Element::click() const
{
    QRect place;
    const auto hasSettled = [&] {
        const QRect before = rect();
        QTest::qWait(50); // Layouts are arranged with the next frame.
        place = rect();
        return place == before && !place.isEmpty();
    };
    if (!waitFor(name() + " to stand still", hasSettled))
        return;

    // Two clicks in quick succession on one spot would be a double click, which buttons ignore.
    constexpr int doubleClickMs = 450;
    static QRect lastPlace;
    static QDeadlineTimer doubleClickEnd;
    while (place.intersects(lastPlace) && !doubleClickEnd.hasExpired())
        QTest::qWait(int(doubleClickEnd.remainingTime()));

    movePointer(place.center());
    clickMouse();
    lastPlace = place;
    doubleClickEnd.setRemainingTime(doubleClickMs);
}

void Element::activate() const
{
    if (!call(m_service, m_path, "org.a11y.atspi.Action", "DoAction", {0}).isValid() && *this)
        fail(name() + " has no action");
}

} // namespace desktop
