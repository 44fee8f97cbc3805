#pragma once

#include <QQuickItem>

#include "core/behaviour/exclamation_mark_base.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// A badge that shows how many things wait; its template is `CountBadge`.
class NumericExclamationMark : public core::ExclamationMark_Base {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, countText)

 public:
  using ExclamationMark_Base::ExclamationMark_Base;

  void Setup(int count) {
    count > 0 ? ShowExclamationMark() : HideExclamationMark();
    _countText->SetText(count);
  }
};

}  // namespace zelmora::ui
