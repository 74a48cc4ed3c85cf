#include "handoff/closerequest.h"

namespace {

const char *messageName(CloseRequest::Addressee addressee)
{
    return addressee == CloseRequest::Addressee::MainProgram ? "Lumo-Update-Close-App-Lumo-Switch"
                                                             : "Lumo-Update-Close-Host-Lumo-Switch";
}

} // namespace

CloseRequest::CloseRequest(Addressee self, QObject *parent)
    : QObject(parent)
{
    auto listener = platform::listenForBroadcast(messageName(self), [this] {
        QMetaObject::invokeMethod(this, &CloseRequest::received, Qt::QueuedConnection);
    });
    if (listener)
        m_listener = std::move(*listener);
    else
        qWarning("Cannot listen for %s: %s", messageName(self), listener.error().text.c_str());
}

void CloseRequest::post(Addressee addressee)
{
    if (const auto posted = platform::broadcast(messageName(addressee)); !posted)
        qWarning("Cannot post %s: %s", messageName(addressee), posted.error().text.c_str());
}
