/*
 * Declares a dialog that is filled from one offer, keeps that offer as a request, and lets a
 * single button either convert or lead to the shop, depending on hasEnoughCoins.
 */
#pragma once

#include "backend/api/client_api_service.h"
#include "records/purchase.h"
#include "session/wallet/wallet.h"
#include "shop/conversion/chip_fx.h"
#include "ui/blocker/touch_block.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/pages_manager_interface.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// Sells, for coins, the chips that an item still needs; with too few coins it leads to the shop. It does not go on to
/// buy the item.
class ChipConversionDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, coinAmountText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, chipAmountText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, confirmButton)
  ZELMORA_REFERENCE(zelmora::shop::ChipFX, chipFX)
  ZELMORA_PROPERTY(bool, hasEnoughCoins, HasEnoughCoins, true)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::ConversionChip; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
  Task<> OnAfterShow(ui::IAfterShowData data) override;

 private:
  void Init(backend::ClientApiService& api, ui::IDialogManager& dialogManager, session::Wallet& wallet,
            ui::IMainMenuHeader& mainMenuHeader, ui::IPagesManager& pagesManager, ui::ISplashManager& splashManager,
            ui::ITouchBlock& touchBlock);
  Task<> ConfirmConversion();
  // Empty when the call threw. A response that did arrive can still be a refusal, so the caller
  // checks IsSuccess as well.
  Task<std::optional<records::ConversionResponse>> Convert();
  // Expects a successful response, because it writes both balances without checking IsSuccess.
  void Book(const records::ConversionResponse& conversion);

  Injection _injection{this, &ChipConversionDialog::Init};
  // This and the other service pointers are borrowed, not owned, and stay null until Init has run.
  backend::ClientApiService* _api = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  session::Wallet* _wallet = nullptr;
  ui::IMainMenuHeader* _mainMenuHeader = nullptr;
  ui::IPagesManager* _pagesManager = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  // Replaced at every OnBeforeShow, so what is sent matches what the dialog displays.
  records::ConversionRequest _conversionRequest;
};

}  // namespace zelmora::shop
