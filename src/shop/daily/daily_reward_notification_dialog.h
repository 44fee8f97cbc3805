#pragma once

#include "ui/dialogs/dialog.h"

namespace zelmora::shop {

/// Reminds the player that the daily reward is due. It may be given a `DailyRewardNotifyShowData`.
class DailyRewardNotificationDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::DailyRewardNotify; }
  void Close() override;
  Q_INVOKABLE void LetsGo();

 private:
  void OnDestroy() override;
};

}  // namespace zelmora::shop
