#pragma once

#include "liveops/events/effects/race_ops_hit_animator.h"
#include "ui/currency/splash_manager.h"

namespace zelmora::liveops {

/// Tries the flight of suits and a button's hit together. Its template is `RaceHitPreview`.
class SplashShowcase : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, target)
  ZELMORA_REFERENCE(zelmora::liveops::RaceOpsHitAnimator, animator)

 public:
  using Component::Component;

  void Test();

 private:
  void Init(ui::ISplashManager& splashManager) { _splashManager = &splashManager; }

  Injection _injection{this, &SplashShowcase::Init};
  ui::ISplashManager* _splashManager = nullptr;
};

}  // namespace zelmora::liveops
