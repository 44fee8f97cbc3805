#pragma once

#include <QLoggingCategory>

namespace zelmora::platform {

/// The engine layer's own lines: a damaged store, a missing picture, a failure that nobody could handle. Its
/// warnings show by default, as a player's bug report needs them.
inline const QLoggingCategory& EngineLog() {
  static const QLoggingCategory Category("kesharo.engine", QtWarningMsg);
  return Category;
}

}  // namespace zelmora::platform
