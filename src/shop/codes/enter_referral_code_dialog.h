/*
 * Declares a dialog that trades an invitation code for coins, with an optional callback for
 * whoever opens it. Its private methods form one chain, started by the button that Init
 * subscribes: SendReferralCode, Consume, then Book on success.
 */
#pragma once

#include "backend/api/client_api_service.h"
#include "session/analytics/analytics_manager.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "ui/blocker/touch_block.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/input/custom_input_field.h"
#include "ui/navigation/pages_manager_interface.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

struct EnterReferralCodeShowData {
  // May be left empty; called after a code is accepted, not after a failure.
  std::function<void()> OnSuccessCallback;
};

/// Takes the code of the friend who invited the player, which uses up that offer.
class EnterReferralCodeDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, inputField)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, recieveButton)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::EnterReferralCode; }

 private:
  void Init(backend::ClientApiService& api, session::InitDataStore& initData, ui::IDialogManager& dialogManager,
            session::IAnalyticsManager& analyticsManager, session::Wallet& wallet, ui::ITouchBlock& touchBlock,
            ui::ISplashManager& splashManager, ui::IPagesManager& pagesManager);
  Task<> SendReferralCode();
  // Takes the code by value, because a coroutine keeps its parameters while it waits, but not what
  // a reference points to.
  Task<> Consume(QString code, CancellationToken cancel);
  void Book(int offerId, const records::FreeCoinConsumResult& result);
  // Expects a localization key and translates it itself.
  void ShowMessageBox(const QString& localizationKey);
  void ShowRewardMessageBox(int rewardCount);

  Injection _injection{this, &EnterReferralCodeDialog::Init};
  // These are borrowed, not owned, and null until Init has run.
  backend::ClientApiService* _api = nullptr;
  session::InitDataStore* _initData = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  session::Wallet* _wallet = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  ui::IPagesManager* _pagesManager = nullptr;
};

}  // namespace zelmora::shop
