/*
 * Shows the coin packages, sells them and completes purchases left over from earlier. Awake starts
 * it off: the packages are fetched, tiles are made or refreshed, and then the recovery runs, which
 * is tried again when focus returns. Purchases and recoveries share one lock, so only one of them
 * deals with the purchase manager at a time, and each kind has a flag that drops repeats. Both
 * report success through ShowPurchaseSuccessfulDialog, and the wallet changes only when that box
 * has ended.
 */
#include "shop/store/coins_tab_purchasable_handler.h"

#include <QScopeGuard>

#include "core/log/logger.h"
#include "core/signals/menu_signals.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "platform/device/device.h"
#include "platform/scene/stage.h"
#include "shop/gain.h"
#include "shop/purchase/purchase_log.h"
#include "shop/when_box_ends.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::shop {
namespace {

using records::StoreItemDto;

constexpr auto TimeBetweenBadges = 300ms;
/// Lets the connection come back first, and a purchase that took the focus away end by itself.
constexpr auto RecoveryDelayAfterFocus = 2s;

}  // namespace

void CoinsTabPurchasableHandler::Init(session::IShopItemsIconContainer& icons, ui::IDialogManager& dialogManager,
                                      session::InitDataStore& initData, ui::ISplashManager& splashManager,
                                      IPurchaseManager& purchaseManager, ui::ITouchBlock& touchBlock,
                                      realtime::ShopAccessHandler& shopAccess,
                                      session::IAnalyticsManager& analyticsManager, session::Wallet& wallet) {
  _icons = &icons;
  _dialogManager = &dialogManager;
  _initData = &initData;
  _splashManager = &splashManager;
  _purchaseManager = &purchaseManager;
  _touchBlock = &touchBlock;
  _shopAccess = &shopAccess;
  _analyticsManager = &analyticsManager;
  _wallet = &wallet;
  // Takes references that are first known here, so it is held empty until now; it must be filled
  // before a recovery runs.
  _previousPurchases.emplace(initData, purchaseManager, touchBlock);
}

void CoinsTabPurchasableHandler::Awake() {
  Stage::Current().FocusChanged.Subscribe(this, [this](bool hasFocus) {
    if (hasFocus) HandlePreviousPurchases(u"focus"_s, RecoveryDelayAfterFocus);
  });
  Open();
}

Task<> CoinsTabPurchasableHandler::Open() {
  // Has to finish first: the recovery matches sales with _packages, and an empty list recovers
  // nothing.
  co_await HandlePackages(true);
  co_await HandlePreviousPurchases(u"awake"_s, 0s);
}

Task<> CoinsTabPurchasableHandler::HandlePackages(bool force) {
  // A call during a fetch returns at once and does not wait for that fetch's list.
  if (_fetchingPackages) co_return;
  SetFetchingPackages(true);
  auto packages = co_await _shopAccess->GetStorePackages(force);
  SetFetchingPackages(false);
  // An empty answer leaves the old list and its tiles in place.
  if (packages.empty()) co_return core::Logger::LogError(u"GetPackages failed: no list"_s);

  // Cheapest first, and equal prices keep the order they came in: 50a, 20, 50b becomes 20, 50a,
  // 50b.
  std::ranges::stable_sort(packages, {}, &StoreItemDto::Price);
  _packages = std::move(packages);
  if (const auto& catalog = _initData->GameInitData()->Catalog) catalog->packages = _packages;
  _itemsCreated ? InitializeItems() : CreateItems();
}

void CoinsTabPurchasableHandler::CreateItems() {
  for (const StoreItemDto& package : _packages) {
    InitializeItem(*_shopItems.emplace_back(Instantiate<ShopItem>(u"CoinPackageTile"_s, _itemsParent)), package);
  }
  SetItemsCreated(true);
  PlayIntro();
}

// Matches by id, not by position, since the new list may be ordered otherwise. A tile whose
// package is not in it keeps what it has, and a package without a tile gets none here.
void CoinsTabPurchasableHandler::InitializeItems() {
  for (ShopItem* item : _shopItems) {
    if (const auto* package = core::Extensions::FindBy(_packages, item->ItemDto().Id, &StoreItemDto::Id)) {
      InitializeItem(*item, *package);
    }
  }
}

void CoinsTabPurchasableHandler::InitializeItem(ShopItem& item, const StoreItemDto& package) {
  item.Initialize(PackageIcon(*_icons, package.IconId), package,
                  std::bind_front(&CoinsTabPurchasableHandler::OnShopItemClick, this), *_wallet);
}

// Tiles start one after another: with four of them, at about 0, 300, 600 and 900 ms.
Task<> CoinsTabPurchasableHandler::PlayIntro() {
  for (ShopItem* item : _shopItems) {
    item->PlayIntroAnimation();
    co_await Delay(TimeBetweenBadges, Token());
  }
}

QString CoinsTabPurchasableHandler::NewTrace(const QString& source) const {
  // The second flow of shop 1, when started by focus, gets "[IAP shop=1 flow=2
  // source=recovery:focus]", so that the lines of interleaved flows can be told apart.
  return Format(u"[IAP shop={0} flow={1} source={2}]", _instanceNumber, ++_flowCount, source);
}

Task<> CoinsTabPurchasableHandler::OnShopItemClick(StoreItemDto package) {
  const QString trace = NewTrace(u"buy sku="_s + package.Sku);
  if (std::exchange(_purchaseInProgress, true)) co_return LogPurchase(u"{0} Duplicate click ignored", trace);
  // Set up only after the duplicate check, or an ignored second click would clear the flag of the
  // purchase under way.
  const auto unmark = qScopeGuard([this] { _purchaseInProgress = false; });

  LogPurchase(u"{0} Waiting to start purchase", trace);
  // Waits while a recovery holds the lock, and then keeps it until the result has been dealt with.
  const auto turn = co_await _purchaseFlowLock.Acquire(Token());
  co_await Purchase(std::move(package), trace);
  LogPurchase(u"{0} Purchase flow finished", trace);
}

Task<> CoinsTabPurchasableHandler::Purchase(StoreItemDto package, QString trace) {
  LogPurchase(u"{0} Purchase started", trace);
  _touchBlock->ManualShow();
  // The store's own sheet names what is bought and its price, as the shop shows them.
  const auto withUnit = [](int amount, const QString& unitKey) {
    return Format(u"{0} {1}", localization::GroupedNumber(amount), localization::GameLocalization::Translate(unitKey));
  };
  // Must come before Buy, which has the store start the sale.
  Device::Current().Billing().DescribeProduct(
      package.Sku, withUnit(package.Amount, localization::LocalizationKeys::Coin),
      withUnit(package.Price, localization::LocalizationKeys::Page_Shop_CoinTab::TomanCurrency));
  const auto finish = co_await _purchaseManager->Buy({.Sku = package.Sku,
                                                      .UserId = _initData->User()->user_id,
                                                      .LoginToken = realtime::DataAccessPoint::GameCenterToken(),
                                                      .PackageId = package.Id});
  LogPurchase(u"{0} Purchase returned status={1} coinsAfter={2}", trace, finish.PurchaseStatus, finish.CoinAfter);
  // The blocker stays until the answer's box is up, so that the screen is never bare between the two.
  try {
    co_await ShowPurchaseResult(finish, std::move(package), trace);
  } catch (...) {
    _touchBlock->ManualHide();
    throw;
  }
  _touchBlock->ManualHide();
}

Task<> CoinsTabPurchasableHandler::ShowPurchaseResult(PurchaseFinishModel finish, StoreItemDto package, QString trace) {
  switch (finish.PurchaseStatus) {
    case PurchaseStatus::OK: {
      // The call requests the box at once; the sale is then reported to analytics without waiting
      // for the box.
      const Task<> shown = ShowPurchaseSuccessfulDialog(finish.CoinAfter, trace);
      _analyticsManager->OnIAPSuccess(package.Price, QString::number(package.Id));
      co_await shown;
      break;
    }
    case PurchaseStatus::Fail:
      co_await ShowMessageBox(localization::LocalizationKeys::Alert::PurchaseFailed, trace);
      break;
    case PurchaseStatus::MarketNotConnected:
      LogPurchase(u"{0} Dialog requested type=MarketNotConnected", trace);
      co_await _dialogManager->ShowDialog(ui::DialogType::MarketNotConnected);
      break;
  }
}

Task<> CoinsTabPurchasableHandler::HandlePreviousPurchases(QString source, Duration delay) {
  const QString trace = NewTrace(u"recovery:"_s + source);
  if (std::exchange(_recoveryInProgress, true)) co_return LogPurchase(u"{0} Duplicate recovery ignored", trace);
  const auto unmark = qScopeGuard([this] { _recoveryInProgress = false; });

  LogPurchase(u"{0} Waiting to start recovery", trace);
  // The flag is already set, so a second focus event within the two seconds is dropped. The lock
  // is not yet taken, so a purchase can go first meanwhile.
  co_await Delay(delay, Token());
  const auto turn = co_await _purchaseFlowLock.Acquire(Token());
  LogPurchase(u"{0} Recovery started", trace);
  const auto completed =
      co_await _previousPurchases->HandlePreviousPurchases(_packages, realtime::DataAccessPoint::GameCenterToken());
  LogPurchase(u"{0} Recovery returned success={1} count={2}", trace, !completed.empty(), completed.size());
  // Not awaited, so the flow can end and free the lock while boxes are still open. Three completed
  // purchases ask for three boxes.
  for (const PurchaseFinishModel& finish : completed) ShowPurchaseSuccessfulDialog(finish.CoinAfter, trace);
  LogPurchase(u"{0} Recovery flow finished", trace);
}

Task<> CoinsTabPurchasableHandler::ShowMessageBox(const QString& messageKey, const QString& trace,
                                                  std::function<void()> onClosed) {
  LogPurchase(u"{0} Dialog requested message={1}", trace, messageKey);
  // The lambdas copy the trace and the key, since they may run after this call has returned.
  // onClosed may be empty, hence the check.
  return _dialogManager->ShowDialog(
      {.BeforeShowData = ui::MessageBoxShowData{
           .Message = localization::GameLocalization::Translate(messageKey),
           .OnCloseButtonClicked =
               [=] { LogPurchase(u"{0} Dialog close button clicked message={1}", trace, messageKey); },
           .OnDialogClosed = WhenBoxEnds(this, [=] {
             LogPurchase(u"{0} Dialog closed message={1}", trace, messageKey);
             if (onClosed) onClosed();
           })}});
}

Task<> CoinsTabPurchasableHandler::ShowPurchaseSuccessfulDialog(int coinsAfter, const QString& trace) {
  // Refreshes the list without holding up the box. For several recovered purchases, calls made
  // while the first one's fetch is running return at once.
  HandlePackages(true);
  return ShowMessageBox(localization::LocalizationKeys::Alert::PurchaseFinished, trace,
                        [this, coinsAfter] { ConfirmPurchaseDialogBoxClosed(coinsAfter); });
}

void CoinsTabPurchasableHandler::ConfirmPurchaseDialogBoxClosed(int coinsAfter) {
  core::SignalManager::Get<core::OnPromotionUpdated>().Dispatch();
  // Must be read before it is overwritten: with a balance of 100 and 150 reported, Gain gets 100
  // and 150; read later, it would get 150 twice.
  const int coinsBefore = _wallet->Balance(session::CurrencyType::Coin);
  _wallet->SetCurrencyValue(session::CurrencyType::Coin, coinsAfter, u"Shop"_s);
  _splashManager->StartSplash(ui::SplashTypes::Coin, Gain(coinsBefore, coinsAfter), ui::NoCap, Token());
}

}  // namespace zelmora::shop
