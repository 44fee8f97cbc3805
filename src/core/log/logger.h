#pragma once

#include <optional>

#include <QString>

#include "platform/json/json.h"
#include "platform/time/clock.h"

namespace zelmora::core {

enum class LogColor { red, yellow, blue, orange, black, white, green };

/// The diagnostic log. The client writes no log output: every message is dropped here.
namespace Logger {

inline void Log(const QString& /*message*/, LogColor /*color*/ = LogColor::white) {}
inline void LogError(const QString& /*message*/) {}

template <class T>
void LogJson(const T& value, LogColor color = LogColor::white) {
  Log(ToJsonText(value), color);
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

inline void GlobalLog(LogLevel level, const QString& message) {
  level == LogLevel::Error ? Logger::LogError(message) : Logger::Log(message);
}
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
