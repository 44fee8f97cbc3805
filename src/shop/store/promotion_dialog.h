#pragma once

#include "session/catalogues/picture_catalogues.h"
#include "shop/prompts/prompt_data.h"
#include "ui/dialogs/dialog.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// Advertises promoted coin packages.
class PromotionDialog : public ui::Dialog {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, confirmButton)
  /// The pictures of the first few packages.
  ZELMORA_PROPERTY(QStringList, icons, Icons)

 public:
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
  void Close() override;

 private:
  void Init(session::IShopItemsIconContainer& iconContainer) { _iconContainer = &iconContainer; }

  Injection _injection{this, &PromotionDialog::Init};
  session::IShopItemsIconContainer* _iconContainer = nullptr;
  PromotionDialogData _data;
};

/// The offer for a player's first purchase.
class FirstTimeOfferDialog : public PromotionDialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::FirstTimeOfferPromotion; }
};

/// The offer that everybody gets for a while.
class LimitedTimePromotionDialog : public PromotionDialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::LimitedTimeOfferPromotion; }
};

}  // namespace zelmora::shop
