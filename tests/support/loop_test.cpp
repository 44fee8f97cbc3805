#include "support/loop_test.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace zelmora::test {
namespace {

// Only a test that is already broken waits this long.
constexpr auto TransitPatience = 60s;

bool DeliverEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return QAbstractEventDispatcher::instance()->processEvents(flags);
}

void WaitForEvents() {
  QTimer nudge;
  nudge.start(5ms);
  DeliverEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

// Loopback hands bytes over inside the sending call, so a quiet event loop means that every socket has been read.
void LoopTest::Settle() {
  const QDeadlineTimer deadline(TransitPatience);
  for (int quietRounds = 0; quietRounds < 2;) {
    if (deadline.hasExpired()) throw std::runtime_error("The network never came to rest.");
    if (DeliverEvents()) {
      quietRounds = 0;
    } else if (IsInTransit()) {
      WaitForEvents();
      quietRounds = 0;
    } else {
      ++quietRounds;
    }
  }
}

void LoopTest::Advance(Duration duration) {
  const Duration end = Time.Elapsed() + duration;
  Settle();
  do Step(end);
  while (Time.Elapsed() < end);
}

bool LoopTest::AdvanceUntil(const std::function<bool()>& condition, Duration limit) {
  const Duration end = Time.Elapsed() + limit;
  Settle();
  while (!condition()) {
    if (Time.Elapsed() >= end) return false;
    Step(end);
  }
  return true;
}

void LoopTest::Step(Duration end) {
  const Duration now = Time.Elapsed();
  Time.Advance(std::min({end, now + LongestStep(), Time.NextDue().value_or(end)}) - now);
  OnTimePassed();
  Settle();
}

}  // namespace zelmora::test
