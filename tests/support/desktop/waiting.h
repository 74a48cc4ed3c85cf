#pragma once

#include <QString>

#include <functional>

namespace desktop {

/// How long a step waits. Only a failing test waits it out, so it can allow for a loaded machine.
constexpr int patienceMs = 30'000;

/// Fails the running test, or ends a program that is not a test.
void fail(const QString &reason);

/// Runs the event loop until the condition holds or patience runs out.
bool becomesTrue(const std::function<bool()> &condition);

/// Waits for the condition, and fails when it never holds. Once a test has
/// failed its remaining steps do not wait, so a test needs no check after every step.
bool waitFor(const QString &what, const std::function<bool()> &condition);

} // namespace desktop

/// QTRY_VERIFY and QTRY_COMPARE with the patience of the steps.
#define AWAIT(condition)                                                                           \
    do {                                                                                           \
        if (!desktop::waitFor(#condition, [&] { return bool(condition); }))                        \
            return;                                                                                \
    } while (false)
#define AWAIT_EQUAL(actual, expected)                                                              \
    do {                                                                                           \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
        if (!desktop::becomesTrue([&] { return (actual) == (expected); }))                         \
            QCOMPARE(actual, expected);                                                            \
    } while (false)
