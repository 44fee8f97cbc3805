#pragma once

#include "ui/dialogs/dialog.h"

namespace zelmora::shop {

/// Says that the device's app store cannot be used.
class MarketNotConnected : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::MarketNotConnected; }
};

}  // namespace zelmora::shop
