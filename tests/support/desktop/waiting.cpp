#include "support/desktop/waiting.h"

#include <QDeadlineTimer>
#include <QTest>

namespace desktop {

void fail(const QString &reason)
{
    if (!QTest::currentTestFunction())
        qFatal("%s", qUtf8Printable(reason));
    QTest::qFail(qUtf8Printable(reason), __FILE__, __LINE__);
}

// Not QTest::qWaitFor, which asks again after the condition held: ours may hold only briefly.
bool becomesTrue(const std::function<bool()> &condition)
{
    for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QTest::qWait(5)) {
        if (condition())
            return true;
    }
    return false;
}

bool waitFor(const QString &what, const std::function<bool()> &condition)
{
    if (QTest::currentTestFailed())
        return false;
    if (becomesTrue(condition))
        return true;
    fail("Waited in vain for " + what);
    return false;
}

} // namespace desktop
