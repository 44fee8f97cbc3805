#pragma once

#include "core/behaviour/common_ui_behaviour.h"
#include "platform/tween/tween.h"

namespace zelmora::ui {

/// A figure whose template holds named animations, one of which plays at a time.
class AnimatedFigure : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_PROPERTY(QString, animation, Animation, u""_s)

 protected:
  /// Plays `first` from its start, and `next` after `delay`.
  void Play(const QString& first, TweenTime delay, const QString& next);

 private:
  Tween _queued;
};

/// The prize chest. Its template is `ChestFigure`.
class ChestView : public AnimatedFigure {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString skin MEMBER _skin NOTIFY skinChanged)

 public:
  /// Shut, and soon jumping to be opened.
  void Close() { Play(u"idle"_s, 1.5s, u"jump"_s); }
  void Open() { Play(u"open"_s, 0.6s, u"open_idle"_s); }
  /// Takes "ChestReward_0" to "ChestReward_2"; anything else shows the first.
  void SetSkin(const QString& chestSkin);

 Q_SIGNALS:
  void skinChanged();

 private:
  QString _skin = u"skin1"_s;
};

/// The flying carpet that brings the chest. Its template is `CarpetFigure`.
class CarpetView : public AnimatedFigure {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Fly() { Play(u"intro"_s, 0.9s, u"idle"_s); }
};

}  // namespace zelmora::ui
