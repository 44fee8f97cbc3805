/*
 * Shows the user id as a referral code and opens the invitation dialog from a button, reporting
 * the click to analytics first.
 */
#pragma once

#include <QQuickItem>

#include "records/user.h"
#include "session/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// Shows the player's referral code, which is their user id, and leads to inviting friends with it.
class ProfileReferralHandler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, myReferralText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, referralCodeButton)

 public:
  // Init must have run before this, as the user pointer is null until then. The id is read again
  // at each showing.
  void OnShow() { _myReferralText->SetText(_userDto->user_id); }

 private:
  void Init(session::IAnalyticsManager& analytics, ui::IDialogManager& dialogs, records::UserDto& user) {
    _userDto = &user;
    // The lambda holds references to both services, so they must live as long as the button can be
    // clicked.
    _referralCodeButton->OnButtonClicked.Subscribe(this, [&analytics, &dialogs] {
      analytics.InvitedFriends(u"Profile"_s);
      dialogs.ShowDialog(ui::DialogType::InviteFriends);
    });
  }

  Injection _injection{this, &ProfileReferralHandler::Init};
  const records::UserDto* _userDto = nullptr;
};

}  // namespace zelmora::social
