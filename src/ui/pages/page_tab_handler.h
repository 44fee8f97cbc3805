#pragma once

#include <QQuickItem>

#include "core/behaviour/common_ui_behaviour.h"

namespace zelmora::ui {

/// Shares its width among a page's tab buttons, once, so that the selected one can then rise over its neighbours
/// without moving them. Its template is `TabRow`.
class PageTabHandler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(qreal, spacing, Spacing)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

 private:
  void Awake() override;
};

}  // namespace zelmora::ui
