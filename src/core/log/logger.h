#pragma once

#include <optional>

#include <QLoggingCategory>
#include <QString>

#include "platform/json/json.h"
#include "platform/time/clock.h"

namespace zelmora::core {

enum class LogColor { red, yellow, blue, orange, black, white, green };

/// "kesharo.log", the category of the diagnostic log. The client writes no log output, so it is off at every level
/// unless switched on, as all of the game's categories are by QT_LOGGING_RULES="kesharo.*=true".
const QLoggingCategory& DiagnosticLog();

/// The diagnostic log. A message in red, or an error, is a warning; the rest is debug output.
namespace Logger {

void Log(const QString& message, LogColor color = LogColor::white);
void LogError(const QString& message);

template <class T>
void LogJson(const T& value, LogColor color = LogColor::white) {
  if (DiagnosticLog().isDebugEnabled() || DiagnosticLog().isWarningEnabled()) Log(ToJsonText(value), color);
}

void CopyToClipBoard(const QString& text);

template <class T>
void CopyObjectToClipBoard(const T& value) {
  CopyToClipBoard(ToJsonText(value));
}

/// Sets a named timing mark, replacing an earlier one.
void SetTime(const QString& mark);
/// Logs and returns the time since the mark; none when it was never set.
std::optional<Duration> ShowTimeDifference(const QString& mark);

}  // namespace Logger

/// The same log, by level.
namespace LogManager {

enum class LogLevel { Debug, Info, Warn, Error };

void GlobalLog(LogLevel level, const QString& message);
inline void Debug(const QString& message) {
  GlobalLog(LogLevel::Debug, message);
}
inline void Info(const QString& message) {
  GlobalLog(LogLevel::Info, message);
}
inline void Warn(const QString& message) {
  GlobalLog(LogLevel::Warn, message);
}
inline void Error(const QString& message) {
  GlobalLog(LogLevel::Error, message);
}

}  // namespace LogManager

}  // namespace zelmora::core
