#pragma once

#include <QMetaMethod>
#include <QObject>

/// Makes `to` repeat every signal of `from` that their common base class `Signals` declares.
template <typename Signals>
void relaySignals(const Signals *from, const Signals *to)
{
    const QMetaObject &shared = Signals::staticMetaObject;
    for (int i = shared.methodOffset(); i < shared.methodCount(); ++i)
        QObject::connect(from, shared.method(i), to, shared.method(i));
}
