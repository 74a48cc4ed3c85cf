#include "input/radio/regainschedule.h"

#include <algorithm>

bool RegainSchedule::isDue(bool receiversChanged)
{
    return receiversChanged || ++m_waited >= m_wait;
}

bool RegainSchedule::record(Outcome outcome)
{
    const bool news = outcome != m_last;
    m_wait = news || outcome == Outcome::Absent ? 1 : std::min(2 * m_wait, longestWait);
    m_waited = 0;
    m_last = outcome;
    return news;
}
