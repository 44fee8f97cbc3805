#pragma once

#include <QQuickItem>

#include "core/behaviour/common_ui_behaviour.h"

namespace zelmora::ui {

/// Pops a panel in, with the sound of a dialog, whenever it comes into view.
class PanelAnimation : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, panelToAnimate)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

 private:
  void OnEnable() override;
};

}  // namespace zelmora::ui
