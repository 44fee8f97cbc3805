#pragma once

#include "core/region/region_detection.h"
#include "session/store/init_data_store.h"
#include "ui/dialogs/dialog.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// Tells what an invited friend is worth, and shares the player's referral code. It needs no show data.
class InviteFriendsDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, bodyText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, shareButton)
  /// The player's referral code.
  ZELMORA_PROPERTY(QString, userId, UserId)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::InviteFriends; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  void Init(session::InitDataStore& initData, core::IRegionDetection& regionDetection);
  void Yes();
  void OnShareCompleted(bool shared);

  Injection _injection{this, &InviteFriendsDialog::Init};
  session::InitDataStore* _initData = nullptr;
  core::IRegionDetection* _regionDetection = nullptr;
};

}  // namespace zelmora::shop
