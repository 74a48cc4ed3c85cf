#pragma once

#include "input/button.h"

/// A switch whose source only ever tells that it is down. It is released when that news stops.
class PolledButton : public Button
{
    Q_OBJECT

public:
    using Button::Button;

    /// Presses it, or keeps it pressed.
    void reportDown(int time = -1);
    bool isHeld() const { return m_lastReport.has_value(); }

    void refresh() override;

private:
    std::optional<qint64> m_lastReport;
    int m_pressTime = -1;
    bool m_justPressed = false;
};
