#include "actuators/communicatoractuator.h"

#include "core/log.h"

CommunicatorActuator::CommunicatorActuator(QObject *parent)
    : Actuator("CommunicatorActuator", parent)
{
    LOG_DEBUG("");
}

CommunicatorActuator::~CommunicatorActuator()
{
    LOG_DEBUG("");
}
