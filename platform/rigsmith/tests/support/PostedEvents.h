#pragma once

#include <QCoreApplication>
#include <QtTest>
#include <memory>

// A test that checks that an event had no further effect waits for that effect to have had its
// chance, not for a time: whatever the event does in turn is an event posted to this thread after
// it, so it has run once an event posted later has.
namespace PostedEvents {

// As long as a busy computer may take to run them: a passing test never waits it out.
constexpr int kWaitMs = 60000;

// Runs the events posted to this thread before the call; true once they have run.
inline bool runThoseSoFar()
{
    const auto reached = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [reached] { *reached = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([reached] { return *reached; }, kWaitMs);
}

} // namespace PostedEvents
