#pragma once

#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/custom_text.h"

namespace zelmora::shop {

struct RewardShowData {
  /// Shown as it is; when empty, the usual text with the count.
  QString Message;
  int RewardCount = 0;
};

/// Tells of a gift of coins, which fly to the header when it is claimed. Whoever opens it credits the wallet.
class RewardDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, bodyText)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Reward; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
  Q_INVOKABLE void Claim();

 private:
  void Init(ui::ISplashManager& splashManager) { _splashManager = &splashManager; }

  Injection _injection{this, &RewardDialog::Init};
  ui::ISplashManager* _splashManager = nullptr;
};

}  // namespace zelmora::shop
