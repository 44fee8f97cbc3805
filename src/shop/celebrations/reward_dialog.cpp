/*
 * Puts the gift's message, or the usual text with the grouped count, into the dialog, and on claim
 * starts the coin splash before closing.
 */
#include "shop/celebrations/reward_dialog.h"

#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"

namespace zelmora::shop {

Task<> RewardDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  const auto& reward = RequireData<RewardShowData>();
  if (reward.Message.isEmpty()) {
    _bodyText->SetTextWithValueByKey(localization::LocalizationKeys::Dialog_Reward::Message,
                                     localization::GroupedNumber(reward.RewardCount));
  } else {
    _bodyText->SetText(reward.Message);
  }
}

void RewardDialog::Claim() {
  // The count is used even when a custom message was shown, so it must be set either way.
  _splashManager->StartSplash(ui::SplashTypes::Coin, RequireData<RewardShowData>().RewardCount);
  Close();
}

}  // namespace zelmora::shop
