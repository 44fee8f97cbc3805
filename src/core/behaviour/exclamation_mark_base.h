#pragma once

#include "core/behaviour/common_ui_behaviour.h"

namespace zelmora::core {

/// The base of the badges that tell of something unseen.
class ExclamationMark_Base : public CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, exclamationMark)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  void ShowExclamationMark() { _exclamationMark->setVisible(true); }
  void HideExclamationMark() { _exclamationMark->setVisible(false); }
};

}  // namespace zelmora::core
