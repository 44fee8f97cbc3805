#pragma once

#include <QLoggingCategory>

namespace zelmora::core {

/// The game's own lines above the engine, where no narrower category applies: a screen that lacks a part, a
/// failed step of a menu flow. Its warnings show by default; its debug lines are chatter and show only when asked.
inline const QLoggingCategory& GameLog() {
  static const QLoggingCategory Category("kesharo.game", QtWarningMsg);
  return Category;
}

}  // namespace zelmora::core
