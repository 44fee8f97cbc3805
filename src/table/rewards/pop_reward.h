#pragma once

#include "platform/tween/tween.h"
#include "ui/text/custom_text.h"

namespace zelmora::table {

/// One gain of a match, whose icon jumps out as its frame opens. Its template is `GainEntry`.
class PopReward : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, frame)
  ZELMORA_REFERENCE(QQuickItem, icon)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, amountText)

 public:
  void SetText(const QString& amount) { _amountText->SetText(amount); }
  /// Folds the entry away, and answers the sequence that opens it.
  Tween DoPopSequence();
};

}  // namespace zelmora::table
