#pragma once

#include "actuators/actuator.h"

/// The communicator as a button's function. Its panel holds the settings and does the work.
class CommunicatorActuator : public Actuator
{
    Q_OBJECT

public:
    explicit CommunicatorActuator(QObject *parent = nullptr);
    ~CommunicatorActuator() override;
};
