/*
 * Passes each showing of the tab on to its three sections, which therefore get OnShow every time
 * and not just once.
 */
#pragma once

#include <QQuickItem>

#include "social/account/profile_account_handler.h"
#include "social/profile/profile_referral_handler.h"
#include "social/profile/user_info_profile.h"
#include "ui/pages/tab_in_page.h"

namespace zelmora::social {

/// The profile's tab for the name, the referral code and the account.
class UserInfoTab : public ui::TabInPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::social::UserInfoProfile, userInfoProfile)
  ZELMORA_REFERENCE(zelmora::social::ProfileReferralHandler, profileReferralHandler)
  ZELMORA_REFERENCE(zelmora::social::ProfileAccountHandler, profileAccountHandler)

 public:
  // The base's Show runs first, so the sections fill themselves only after the page's own step;
  // they are then told in a fixed order.
  void Show() override {
    TabInPage::Show();
    _userInfoProfile->OnShow();
    _profileReferralHandler->OnShow();
    _profileAccountHandler->OnShow();
  }
};

}  // namespace zelmora::social
