#include "communication/speech/sapi5.h"

#include "core/log.h"
#include "core/relay.h"

Sapi5::Sapi5(QObject *parent, Sapi5Singleton &engine)
    : Sapi5Signals(parent)
    , m_engine(engine)
{
    LOG_DEBUG(QString());
    m_engine.reference();

    relaySignals<Sapi5Signals>(&m_engine, this);
    connect(&m_engine, &Sapi5Singleton::feeding, this, &Sapi5::feeding);
}

Sapi5::~Sapi5()
{
    LOG_DEBUG(QString());
    m_engine.dereference();
}
