#pragma once

#include <functional>

#include "localization/numbers/number_texts.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// A lost amount that floats to a point.
class DecreaseTextViewModel : public CustomText {
  Q_OBJECT
  QML_ELEMENT
  /// The longest step of one frame, in world units.
  ZELMORA_PROPERTY(qreal, maxDistanceDelta, MaxDistanceDelta, 0.05)

 public:
  /// A new one at a world position.
  static DecreaseTextViewModel* Creat(QQuickItem* parent, QPointF initialPosition);

  void SetTextValue(int amount) { SetText(localization::GroupedNumber(-qint64{amount})); }
  /// A cancellation ends the move without the callback.
  Task<> MoveTo(QPointF target, std::function<void(DecreaseTextViewModel*)> onArrived, CancellationToken cancel);
  void DestroyModel() { Destroy(); }
};

}  // namespace zelmora::ui
