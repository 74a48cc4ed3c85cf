#include "input/polledbutton.h"

namespace {
constexpr qint64 holdWindowMs = 200;
}

void PolledButton::reportDown(int time)
{
    if (std::exchange(m_lastReport, now()))
        return;
    m_pressTime = time;
    m_justPressed = true;
    press(time);
}

void PolledButton::refresh()
{
    // Acting on the press may have taken longer than the hold window.
    if (std::exchange(m_justPressed, false))
        return;
    if (m_lastReport && now() - *m_lastReport >= holdWindowMs) {
        m_lastReport.reset();
        release(m_pressTime);
    }
    Button::refresh();
}
