#pragma once

#include <optional>

#include <QQuickItem>

#include "backend/api/client_api_service.h"
#include "localization/localization_keys.h"
#include "session/analytics/analytics_manager.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "ui/blocker/touch_block.h"
#include "ui/currency/counter_hosts.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::ui {

/// The coins that buy `missingChips` at `chipsPerCoin`, rounded up; none when the rate buys nothing.
[[nodiscard]] std::optional<int> CoinsNeededForChips(int missingChips, float chipsPerCoin);

/// The content of one tab, hidden until its page opens it, with the messages and the buying that the tabs share.
class TabInPage : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit TabInPage(QQuickItem* parent = nullptr);

  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }

 protected:
  static inline const QString FailedResponseText = localization::LocalizationKeys::Alert::FailedOperation;
  [[nodiscard]] static QString WaitForServerResponseText();

  void ShowMessage(const QString& localizationKey);
  /// These two take a text that is translated already.
  void ShowError(const QString& error);
  void ShowShopMessage(const QString& message);

  [[nodiscard]] bool HaveEnoughCurrency(int price, records::BuyableCurrencyType currencyType) const;
  /// Offers the shop for coins, and the conversion for chips.
  void OnNotHaveEnoughCurrency(int price, records::BuyableCurrencyType currencyType, const QString& where, int id);
  [[nodiscard]] bool IsItemOwned(int itemId) const;
  /// Whether the catalogue item can be paid for. If not, the player has been told.
  bool HaveEnoughCoinForThisItem(records::PackageTypes type, records::BuyableCurrencyType currencyType,
                                 const QString& where, int id);
  /// Buys the item unless it is owned, and equips it. False when that was cancelled, or failed with a message.
  Task<bool> ItemSelected(int itemId);

  backend::ClientApiService* _clientApiService = nullptr;
  ITouchBlock* _touchBlock = nullptr;
  session::InitDataStore* _initData = nullptr;
  IDialogManager* _dialogManager = nullptr;
  IMainMenuHeader* _mainMenuHeader = nullptr;
  IPagesManager* _pagesManager = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  ISplashManager* _splashManager = nullptr;
  session::Wallet* _wallet = nullptr;

 private:
  void Init(backend::ClientApiService* api, ITouchBlock& touchBlock, session::InitDataStore& initData,
            IDialogManager& dialogManager, IMainMenuHeader& mainMenuHeader, IPagesManager& pagesManager,
            session::IAnalyticsManager& analyticsManager, ISplashManager& splashManager, session::Wallet& wallet);
  void OfferChipConversion(int missingChips);
  Task<bool> BuyAndEquip(int itemId, CancellationToken cancel);
  void BookPurchase(const records::PurchaseResult& result);

  Injection _injection{this, &TabInPage::Init};
};

}  // namespace zelmora::ui
