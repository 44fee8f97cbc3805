#pragma once

#include "platform/scene/component.h"

namespace zelmora::ui {

/// A panel that covers its parent, which is the whole screen, except for what notches and rounded corners hide. It
/// always reaches the bottom edge.
class SafeArea : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(bool, conformX, ConformX, true)
  ZELMORA_PROPERTY(bool, conformY, ConformY, true)
  ZELMORA_PROPERTY(bool, logging, Logging, false)

 public:
  /// The panel's top edge as a share of the screen's height, counted from the bottom.
  [[nodiscard]] qreal TopAnchor() const { return _topAnchor; }
  /// The safe area in canvas units, with its bottom inset removed.
  [[nodiscard]] QRectF GetSafeArea() const;
  void Refresh();
  void ApplySafeArea(QRectF area);

 protected:
  void componentComplete() override;

 private:
  qreal _topAnchor = 1;
};

/// A panel inside a `SafeArea` that reaches up to the top edge of the screen anyway, as a header's background does.
class ExemptSafeArea : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Moves the top edge to the screen's and leaves the bottom edge where the template put it.
  void Apply();
};

}  // namespace zelmora::ui
