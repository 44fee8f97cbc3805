#include "core/log/logger.h"

#include <map>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/text/format.h"

namespace zelmora::core::Logger {
namespace {

std::map<QString, Duration>& Marks() {
  static std::map<QString, Duration> marks;
  return marks;
}

}  // namespace

void CopyToClipBoard(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  Log(u"Coping to clipboard:\n"_s + text);
}

void SetTime(const QString& mark) {
  Marks()[mark] = Clock::Current().Elapsed();
  Log(u"Task starts: "_s + mark);
}

std::optional<Duration> ShowTimeDifference(const QString& mark) {
  const auto start = Marks().find(mark);
  if (start == Marks().end()) {
    Log(mark + u" is not set before!"_s);
    return std::nullopt;
  }
  const Duration elapsed = Clock::Current().Elapsed() - start->second;
  Log(Format(u"Task finished: {0} - Time {1}", mark, ToSeconds(elapsed)));
  return elapsed;
}

}  // namespace zelmora::core::Logger
