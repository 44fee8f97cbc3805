/*
 * Invites friends by handing a translated message, with the player's id and a landing page, to the
 * device's sharing. Init needs the user to be loaded, OnBeforeShow fills in the coins an
 * invitation brings, and OnShareCompleted closes the dialog when something was shared.
 */
#include "shop/codes/invite_friends_dialog.h"

#include "core/config/settings.h"
#include "core/log/logger.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "platform/device/device.h"

namespace zelmora::shop {
namespace {
// Shown when the offer names no amount.
constexpr int UsualInvitationCoins = 200;
}  // namespace

void InviteFriendsDialog::Init(session::InitDataStore& initData, core::IRegionDetection& regionDetection) {
  _initData = &initData;
  _regionDetection = &regionDetection;
  SetUserId(initData.User()->user_id);
  _shareButton->OnButtonClicked.Subscribe(this, &InviteFriendsDialog::Yes);
}

Task<> InviteFriendsDialog::OnBeforeShow(ui::IBeforeShowData data) {
  // Without a Refferal offer the body text is left as it was.
  if (const auto* offer = core::Extensions::FindBy(_initData->GameInitData()->FreeCoins,
                                                   records::FreeCoinType::Refferal, &records::FreeCoinsDto::type)) {
    _bodyText->SetTextWithValueByKey(localization::LocalizationKeys::Dialog_InviteFriends::Message,
                                     localization::GroupedNumber(offer->coins.value_or(UsualInvitationCoins)));
  }
  return Dialog::OnBeforeShow(std::move(data));
}

void InviteFriendsDialog::Yes() {
  const core::Settings& settings = core::Settings::Current();
  const QString& page = _regionDetection->IsInParadise() ? settings.studioLandingUrl : settings.publisherLandingUrl;
  Device::Current().Sharing().Share(
      localization::GameLocalization::Translate(localization::LocalizationKeys::Invitation_Message, _userId, page),
      [dialog = Ref(this)](bool shared) {
        // The answer may come after the dialog is gone; the Ref is then null and nothing happens.
        if (dialog) dialog->OnShareCompleted(shared);
      });
}

void InviteFriendsDialog::OnShareCompleted(bool shared) {
  core::Logger::Log(shared ? u"Content shared successfully!"_s : u"Content was not shared."_s);
  // When nothing was shared the dialog stays open, so the player can try again.
  if (shared) CloseBtnClicked();
}

}  // namespace zelmora::shop
