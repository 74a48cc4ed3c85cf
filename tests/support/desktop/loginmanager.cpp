#include "support/desktop/loginmanager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QThread>

#include <mutex>

namespace desktop {
namespace {

const char serviceName[] = "org.freedesktop.login1";
const char objectPath[] = "/org/freedesktop/login1";

/// Not the default connection, which delivers nothing before the main event loop has run.
QDBusConnection systemBus()
{
    return QDBusConnection::connectToBus(QDBusConnection::SystemBus, serviceName);
}

} // namespace

class LoginManager::Service : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &call, const QDBusConnection &bus) override
    {
        if (call.interface() != "org.freedesktop.login1.Manager")
            return false;

        const std::lock_guard lock(mutex);
        requests << call.member() + ' ' + QVariant(call.arguments()).toStringList().join(' ');
        return bus.send(call.createReply());
    }

    QThread thread;
    std::mutex mutex;
    QStringList requests;
};

LoginManager::LoginManager()
    : m_service(std::make_unique<Service>())
{
    m_service->moveToThread(&m_service->thread);
    m_service->thread.start();

    // Going on without the name could hand the test's request to the real service.
    QDBusConnection bus = systemBus();
    if (!bus.registerVirtualObject(objectPath, m_service.get())
        || !bus.registerService(serviceName))
        qFatal("This is not the private desktop's system bus");
}

LoginManager::~LoginManager()
{
    systemBus().unregisterService(serviceName);
    systemBus().unregisterObject(objectPath);
    m_service->thread.quit();
    m_service->thread.wait();
}

QStringList LoginManager::requests() const
{
    const std::lock_guard lock(m_service->mutex);
    return m_service->requests;
}

} // namespace desktop
