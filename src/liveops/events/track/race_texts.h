#pragma once

#include "records/suit.h"
#include "ui/text/custom_text.h"

namespace zelmora::liveops {

/// The tag that stands for a race's suit in its mission.
[[nodiscard]] QString GetLiveOpsTagSprite(records::ETrumpSuit suit);

/// A race's mission, in which each suit's tag is drawn as that suit.
class LiveOpsMission : public ui::CustomText {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CustomText::CustomText;

  void Init(QString text);
};

/// The score that ends a race.
class LiveOpsCarCounter : public ui::CustomText {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CustomText::CustomText;

  void Init(int goal) { SetText(goal); }
};

}  // namespace zelmora::liveops
