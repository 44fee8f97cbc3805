/*
 * Sends the game's diagnostic messages to one logging category and keeps named timing marks. The
 * coloured functions and the levelled ones end in the same category, so one switch governs both.
 * The marks live in a map that lasts for the run, shared by `SetTime` and `ShowTimeDifference`.
 */
#include "core/log/logger.h"

#include <map>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/text/format.h"

namespace zelmora::core {

const QLoggingCategory& DiagnosticLog() {
  // Fatal is the one level that a category cannot hide, so this threshold hides all the others.
  static const QLoggingCategory Category("kesharo.log", QtFatalMsg);
  return Category;
}

namespace Logger {
namespace {

std::map<QString, Duration>& Marks() {
  static std::map<QString, Duration> marks;
  return marks;
}

}  // namespace

void Log(const QString& message, LogColor color) {
  // Red alone changes the level; the other colours all come out as debug lines.
  if (color == LogColor::red) {
    LogError(message);
  } else {
    qCDebug(DiagnosticLog, "%s", qUtf8Printable(message));
  }
}

void LogError(const QString& message) {
  // The message goes in as an argument, not as the format, so a "%" inside it is printed as it
  // stands.
  qCWarning(DiagnosticLog, "%s", qUtf8Printable(message));
}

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
  // The mark stays set, so a later call measures from the same start: set at 2 s, calls at 5 s and
  // 9 s give 3 s and 7 s.
  const Duration elapsed = Clock::Current().Elapsed() - start->second;
  Log(Format(u"Task finished: {0} - Time {1}", mark, ToSeconds(elapsed)));
  return elapsed;
}

}  // namespace Logger

void LogManager::GlobalLog(LogLevel level, const QString& message) {
  switch (level) {
    case LogLevel::Debug:
      qCDebug(DiagnosticLog, "%s", qUtf8Printable(message));
      break;
    case LogLevel::Info:
      qCInfo(DiagnosticLog, "%s", qUtf8Printable(message));
      break;
    case LogLevel::Warn:
      qCWarning(DiagnosticLog, "%s", qUtf8Printable(message));
      break;
    case LogLevel::Error:
      // This is critical, one level above the warning that `Logger::LogError` writes.
      qCCritical(DiagnosticLog, "%s", qUtf8Printable(message));
      break;
  }
}

}  // namespace zelmora::core
