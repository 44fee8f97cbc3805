#pragma once

#include "shop/codes/gift_code_redeemer.h"
#include "ui/dialogs/dialog.h"

namespace zelmora::shop {

/// Asks for a gift code, and closes once one is redeemed. It needs no show data.
class GetGiftCodeDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::shop::GiftCodeRedeemer, giftCodeRedeemer)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::GetGiftCode; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
};

}  // namespace zelmora::shop
