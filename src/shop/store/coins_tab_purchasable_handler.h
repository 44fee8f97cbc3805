/*
 * Declares the component behind the shop's coins tab, which loads the packages, fills the ShopItem
 * tiles and runs purchases and recoveries as coroutines. Init receives the services as references
 * and the class keeps them as plain pointers, so it owns none of them. The flows share the package
 * list, the tiles, one lock and two progress flags, and each flow marks its log lines with its own
 * trace.
 */
#pragma once

#include "realtime/access/data_access.h"
#include "session/analytics/analytics_manager.h"
#include "session/catalogues/picture_catalogues.h"
#include "session/store/init_data_store.h"
#include "shop/purchase/purchase_manager.h"
#include "shop/purchase/shop_previous_purchase_handler.h"
#include "shop/store/shop_item.h"
#include "ui/blocker/touch_block.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::shop {

/// Lists the coin packages and sells them. When it is first shown, and whenever the game regains the focus, it also
/// completes the purchases that were paid for and never credited. A purchase and a recovery never overlap.
class CoinsTabPurchasableHandler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, itemsParent)
  ZELMORA_PROPERTY(bool, itemsCreated, ItemsCreated, false)
  ZELMORA_PROPERTY(bool, fetchingPackages, FetchingPackages, false)

 public:
  // The task is not awaited, so this returns while the packages may still be loading.
  void OnShow() { HandlePackages(false); }

 private:
  void Init(session::IShopItemsIconContainer& icons, ui::IDialogManager& dialogManager,
            session::InitDataStore& initData, ui::ISplashManager& splashManager, IPurchaseManager& purchaseManager,
            ui::ITouchBlock& touchBlock, realtime::ShopAccessHandler& shopAccess,
            session::IAnalyticsManager& analyticsManager, session::Wallet& wallet);
  void Awake() override;
  Task<> Open();

  Task<> HandlePackages(bool force);
  void CreateItems();
  void InitializeItems();
  void InitializeItem(ShopItem& item, const records::StoreItemDto& package);
  Task<> PlayIntro();

  /// Begins every line of one flow's trace.
  [[nodiscard]] QString NewTrace(const QString& source) const;
  // The package is taken by value, so the coroutine keeps its own copy while suspended; a
  // reference into a ShopItem would change under it if Initialize refreshed that tile.
  Task<> OnShopItemClick(records::StoreItemDto package);
  Task<> Purchase(records::StoreItemDto package, QString trace);
  Task<> HandlePreviousPurchases(QString source, Duration delay);

  /// Each ends when its box is on the screen.
  Task<> ShowMessageBox(const QString& messageKey, const QString& trace, std::function<void()> onClosed = {});
  Task<> ShowPurchaseSuccessfulDialog(int coinsAfter, const QString& trace);
  Task<> ShowPurchaseResult(PurchaseFinishModel finish, records::StoreItemDto package, QString trace);
  void ConfirmPurchaseDialogBoxClosed(int coinsAfter);

  // Members are initialised in order, so the null defaults below are applied after this one is
  // constructed. The pointers can be used only once Init has run.
  Injection _injection{this, &CoinsTabPurchasableHandler::Init};
  session::IShopItemsIconContainer* _icons = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  session::InitDataStore* _initData = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  IPurchaseManager* _purchaseManager = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  realtime::ShopAccessHandler* _shopAccess = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  session::Wallet* _wallet = nullptr;
  // Empty at first, because it cannot be built along with the component, before the services have
  // arrived.
  std::optional<ShopPreviousPurchaseHandler> _previousPurchases;

  static inline int _instanceCount = 0;
  static inline int _flowCount = 0;
  // Taken from the shared counter on construction: the first handler of a run is 1, the second 2.
  int _instanceNumber = ++_instanceCount;
  std::vector<records::StoreItemDto> _packages;
  // Plain pointers, so clearing the vector deletes no tile.
  std::vector<ShopItem*> _shopItems;
  AsyncLock _purchaseFlowLock;
  bool _purchaseInProgress = false;
  bool _recoveryInProgress = false;
};

}  // namespace zelmora::shop
