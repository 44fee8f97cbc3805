/*
 * Listens to the redeemer before the base class shows the dialog; a failed code leaves it open for
 * another try.
 */
#include "shop/codes/get_gift_code_dialog.h"

namespace zelmora::shop {

Task<> GetGiftCodeDialog::OnBeforeShow(ui::IBeforeShowData data) {
  _giftCodeRedeemer->AfterRedeemedActionEvent.Subscribe(this, [this](bool redeemed) {
    if (redeemed) Close();
  });
  return Dialog::OnBeforeShow(std::move(data));
}

}  // namespace zelmora::shop
