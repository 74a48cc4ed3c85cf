#include "communication/speech/sapi5.h"

#include "core/log.h"

#include <QMetaMethod>

Sapi5::Sapi5(QObject *parent, Sapi5Singleton &engine)
    : Sapi5Signals(parent)
    , m_engine(engine)
{
    LOG_DEBUG(QString());
    m_engine.reference();

    const QMetaObject &shared = Sapi5Signals::staticMetaObject;
    for (int i = shared.methodOffset(); i < shared.methodCount(); ++i)
        connect(&m_engine, shared.method(i), this, shared.method(i));
    connect(&m_engine, &Sapi5Singleton::feeding, this, &Sapi5::feeding);
}

Sapi5::~Sapi5()
{
    LOG_DEBUG(QString());
    m_engine.dereference();
}
