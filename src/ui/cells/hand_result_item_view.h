#pragma once

#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// One row of a hand-by-hand score list. Its template is `HandScoreRow`.
class HandResultItemView : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, handNumberText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, usScoreText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, themScoreText)

 public:
  void Init(int handNumber, int ourScore, int theirScore) {
    _handNumberText->SetText(handNumber);
    _usScoreText->SetText(ourScore);
    _themScoreText->SetText(theirScore);
  }
};

}  // namespace zelmora::ui
