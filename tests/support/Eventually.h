#pragma once

// Waiting in a GoogleTest test for a condition that the event loop, a worker
// or the emulator makes true.
//
// Qt Test's QTRY_VERIFY and QTRY_COMPARE report a failure only inside a Qt
// Test run: in a GoogleTest test a condition that never comes true makes
// them return from the test after their time-out, and the test passes. These
// fail the test instead, naming what never came true.
//
//   ASSERT_EVENTUALLY(ops->PollerRunning());
//   ASSERT_EVENTUALLY(done, 10000);                  // a time-out of its own
//   ASSERT_EVENTUALLY_EQ(label->text(), QStringLiteral("ZMV640"));
//   EXPECT_EVENTUALLY_EQ(bar.value(), 99999);        // goes on after a failure
//
// The condition is evaluated again after it held (as QTRY_* do): keep
// consuming calls out of it.

#include <QTest>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace zmv::test {

// Long enough for a sanitized build on a machine whose every core is busy;
// a condition that holds ends the wait at once.
inline constexpr int kEventuallyMs = 10000;

// Serves events until `condition` holds or `timeoutMs` have passed; whether
// it held.
template <class Condition>
bool Eventually(Condition &&condition, int timeoutMs = kEventuallyMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace zmv::test

#define ZMV_EVENTUALLY_(condition, ...)                                                                                \
    ::zmv::test::Eventually([&] { return bool(condition); } __VA_OPT__(, ) __VA_ARGS__)

#define ASSERT_EVENTUALLY(condition, ...)                                                                              \
    ASSERT_TRUE(ZMV_EVENTUALLY_(condition __VA_OPT__(, ) __VA_ARGS__)) << "never came true: " #condition
#define EXPECT_EVENTUALLY(condition, ...)                                                                              \
    EXPECT_TRUE(ZMV_EVENTUALLY_(condition __VA_OPT__(, ) __VA_ARGS__)) << "never came true: " #condition

// The values compared are shown when they never become equal.
#define ASSERT_EVENTUALLY_EQ(actual, expected, ...)                                                                    \
    do {                                                                                                               \
        ZMV_EVENTUALLY_((actual) == (expected)__VA_OPT__(, ) __VA_ARGS__);                                             \
        ASSERT_EQ(actual, expected);                                                                                   \
    } while (false)
#define EXPECT_EVENTUALLY_EQ(actual, expected, ...)                                                                    \
    do {                                                                                                               \
        ZMV_EVENTUALLY_((actual) == (expected)__VA_OPT__(, ) __VA_ARGS__);                                             \
        EXPECT_EQ(actual, expected);                                                                                   \
    } while (false)
