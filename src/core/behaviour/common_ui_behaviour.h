#pragma once

#include <QColor>

#include "core/behaviour/common_behaviour.h"

namespace zelmora::core {

/// The base of the components that make up a screen.
class CommonUIBehaviour : public CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CommonBehaviour::CommonBehaviour;

  /// Lays out the rows, columns and lists inside now, so their sizes can be read, and again as the next two frames
  /// end. Does nothing while the component is inactive.
  void RebuildAllRects();
  /// Hides the component and shows it again a moment later.
  Task<> ResetCanvas();
  /// Recolours this item or, when it has no colour, the first of its children that has.
  void ChangeColor(const QColor& color);

 private:
  Task<> RebuildUI();
};

}  // namespace zelmora::core
