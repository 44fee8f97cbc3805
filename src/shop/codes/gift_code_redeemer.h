#pragma once

#include "backend/api/client_api_service.h"
#include "session/wallet/wallet.h"
#include "ui/blocker/touch_block.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/input/custom_input_field.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// A field and a button that redeem a gift code, exactly as it was typed.
class GiftCodeRedeemer : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, giftCodeInputField)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, redeemButton)

 public:
  /// Whether the code was redeemed. A failure has shown its message already.
  Event<bool> AfterRedeemedActionEvent;

 private:
  void Init(backend::ClientApiService& api, session::Wallet& wallet, ui::IDialogManager& dialogManager,
            ui::ISplashManager& splashManager, ui::ITouchBlock& touchBlock);
  Task<> UseGiftCode();
  Task<> Redeem(QString code, CancellationToken cancel);
  void Fail(const QString& localizationKey);

  Injection _injection{this, &GiftCodeRedeemer::Init};
  backend::ClientApiService* _api = nullptr;
  session::Wallet* _wallet = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
};

}  // namespace zelmora::shop
