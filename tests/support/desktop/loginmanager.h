#pragma once

#include <QStringList>

#include <memory>

namespace desktop {

/// Stands in for the service that powers the computer off, on the private desktop's system bus.
/// It answers from a thread of its own, so the caller may be the test itself.
class LoginManager
{
public:
    LoginManager();
    ~LoginManager();

    /// The calls so far, each with its arguments: "PowerOff false".
    QStringList requests() const;

private:
    class Service;
    std::unique_ptr<Service> m_service;
};

} // namespace desktop
