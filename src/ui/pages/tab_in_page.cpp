/*
 * Carries the checks, messages and purchases that tabs have in common. HaveEnoughCoinForThisItem()
 * looks a price up in the catalogue and, on a shortage, leads to the shop for coins or to a
 * conversion offer for chips. ItemSelected() looks at no balance itself: it buys and equips under
 * the touch block and turns failures into a message. What the server answers, not the catalogue
 * price, is then written to the stores, the wallet and the header's counters.
 */
#include "ui/pages/tab_in_page.h"

#include <cmath>
#include <limits>

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "session/levels/level_config_handlers.h"
#include "session/store/catalog_handler.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/pages/chip_conversion_show_data.h"
#include "ui/pages/shop_message.h"

namespace zelmora::ui {
namespace {

using localization::GameLocalization;
using records::BuyableCurrencyType;
using session::CurrencyType;

// The result is 0 when there is no catalogue, no package with this type and id, or no price in
// this currency, so 0 alone does not mean that the item is free.
int CataloguePrice(records::PackageTypes type, BuyableCurrencyType currencyType, int id) {
  const auto catalog = session::CatalogHandler::CurrentCatalog();
  if (!catalog) return 0;
  for (const auto& package : catalog->notCoinPackages) {
    if (package.type != type || package.id != id) continue;
    return (currencyType == BuyableCurrencyType::Coin ? package.coins_for_unlock : package.buyAmount).value_or(0);
  }
  return 0;
}

}  // namespace

std::optional<int> CoinsNeededForChips(int missingChips, float chipsPerCoin) {
  // Written as a negation so that a rate that is not a number is turned away too, along with zero
  // and negative ones.
  if (!(chipsPerCoin > 0)) return std::nullopt;
  // In single precision, as the server reckons: 7 chips at 0.7 cost 10 coins, where a double would ask for 11.
  const float coins = std::ceil(static_cast<float>(missingChips) / chipsPerCoin);
  // As a float, the largest int rounds up to 2147483648, so `>=` is needed to keep out every
  // result too large for the cast below.
  if (coins >= static_cast<float>(std::numeric_limits<int>::max())) return std::nullopt;
  return static_cast<int>(coins);
}

TabInPage::TabInPage(QQuickItem* parent) : CommonUIBehaviour(parent) {
  setVisible(false);
}

void TabInPage::Init(backend::ClientApiService* api, ITouchBlock& touchBlock, session::InitDataStore& initData,
                     IDialogManager& dialogManager, IMainMenuHeader& mainMenuHeader, IPagesManager& pagesManager,
                     session::IAnalyticsManager& analyticsManager, ISplashManager& splashManager,
                     session::Wallet& wallet) {
  _clientApiService = api;
  _touchBlock = &touchBlock;
  _initData = &initData;
  _dialogManager = &dialogManager;
  _mainMenuHeader = &mainMenuHeader;
  _pagesManager = &pagesManager;
  _analyticsManager = &analyticsManager;
  _splashManager = &splashManager;
  _wallet = &wallet;
}

QString TabInPage::WaitForServerResponseText() {
  return GameLocalization::Translate(localization::LocalizationKeys::Alert::WaitForServerResponse);
}

void TabInPage::ShowMessage(const QString& localizationKey) {
  ShowError(GameLocalization::Translate(localizationKey));
}

void TabInPage::ShowError(const QString& error) {
  _dialogManager->ShowDialog(MessageBoxRequest(error));
}

void TabInPage::ShowShopMessage(const QString& message) {
  _dialogManager->ShowDialog(ShopMessageRequest(message));
}

bool TabInPage::HaveEnoughCurrency(int price, BuyableCurrencyType currencyType) const {
  // Past this line anything but Coin is taken for Chip, so undefined values have to be refused
  // first.
  if (!IsDefined(currencyType)) return false;
  return _wallet->Balance(currencyType == BuyableCurrencyType::Coin ? CurrencyType::Coin : CurrencyType::Chip) >= price;
}

// `where` and `id` serve only the analytics event, which is sent for a shortage of coins and not
// of chips.
void TabInPage::OnNotHaveEnoughCurrency(int price, BuyableCurrencyType currencyType, const QString& where, int id) {
  if (currencyType == BuyableCurrencyType::Coin) {
    ShowShopMessage(GameLocalization::Translate(localization::LocalizationKeys::Alert::NotEnoughCoinToBuyCard));
    _analyticsManager->SendNotEnoughCoinEvent(where, id);
  } else if (currencyType == BuyableCurrencyType::Chip) {
    // Only the shortfall is converted: a price of 500 with a balance of 380 asks for 120 chips.
    OfferChipConversion(price - _wallet->Balance(CurrencyType::Chip));
  }
}

void TabInPage::OfferChipConversion(int missingChips) {
  const auto config = _initData->GameInitData()->Config.value_or(records::AppConfigDto::DefualtConfig);
  // The rate counts chips per coin: 120 missing chips at a rate of 50 make 2.4, so 3 coins are
  // asked for. A rate that gives no answer ends in the failure message instead of the dialog.
  const auto coins = CoinsNeededForChips(missingChips, config.config_data.CoinToChipCoversionRate);
  if (!coins) return ShowMessage(FailedResponseText);
  _dialogManager->ShowDialog(
      {.Type = DialogType::ConversionChip,
       .BeforeShowData = ChipConversionShowData{.CoinNeededAmount = *coins, .ChipConvertedAmount = missingChips}});
}

bool TabInPage::IsItemOwned(int itemId) const {
  const auto user = _initData->User();
  return user && std::ranges::count(user->OwnedItems, itemId) > 0;
}

// More than a query: on a shortage it opens a dialog and may send an event, so call it once for
// each attempt and not to refresh a view.
bool TabInPage::HaveEnoughCoinForThisItem(records::PackageTypes type, BuyableCurrencyType currencyType,
                                          const QString& where, int id) {
  const int price = CataloguePrice(type, currencyType, id);
  if (HaveEnoughCurrency(price, currencyType)) return true;
  OnNotHaveEnoughCurrency(price, currencyType, where, id);
  return false;
}

Task<bool> TabInPage::ItemSelected(int itemId) {
  try {
    // The bound call leaves one parameter open, the cancellation token, which BuyAndEquip() passes
    // on to both of its server calls.
    co_return co_await _touchBlock->RunAsync(std::bind_front(&TabInPage::BuyAndEquip, this, itemId),
                                             WaitForServerResponseText());
  } catch (const std::exception&) {
    ShowMessage(FailedResponseText);
    co_return false;
  }
}

Task<bool> TabInPage::BuyAndEquip(int itemId, CancellationToken cancel) {
  // An owned item goes straight to equipping, so that it is not bought a second time.
  if (!IsItemOwned(itemId)) {
    const auto bought = co_await WithCancellation(_clientApiService->ConsumeFreePackageAsync(itemId), cancel);
    if (!bought || !bought->IsSuccess) {
      // The server's message is treated as a localization key, just like the fallback, since
      // ShowMessage() translates what it gets.
      ShowMessage(bought && !bought->Message.isEmpty() ? bought->Message : FailedResponseText);
      co_return false;
    }
    // Booked before equipping, so that a failure or cancellation of the next call does not lose
    // the new balances and owned items.
    BookPurchase(*bought);
  }
  const auto equipped = co_await WithCancellation(_clientApiService->EquippedItemAsync(itemId), cancel);
  if (!equipped) {
    ShowMessage(FailedResponseText);
    co_return false;
  }
  _initData->UpdateEquippedItems(*equipped);
  co_return true;
}

void TabInPage::BookPurchase(const records::PurchaseResult& result) {
  _initData->UpdateOwnItems(result.OwnedItems);
  _wallet->SetCurrencyValue(CurrencyType::Coin, result.CoinsAfter, u"Inventory"_s);
  _wallet->SetCurrencyValue(CurrencyType::Chip, result.ChipsAfter, u"Inventory"_s);

  // Only a real loss is shown as a decrease, and the final amount is set in either case: 900
  // before and 650 after give Decrease(250), then UpdateValue(650). A currency that the purchase
  // left alone skips the first step. Coins have no cap, while that of the chips follows from the
  // player's level.
  const auto showSpending = [](IStatViewManager& counter, int before, int after, int cap) {
    if (before > after) counter.Decrease(before - after);
    counter.UpdateValue(after, cap);
  };
  showSpending(*_mainMenuHeader->CoinStatViewManager(), result.CoinsBefor, result.CoinsAfter, NoCap);
  showSpending(*_mainMenuHeader->ChipStatViewManager(), result.ChipsBefor, result.ChipsAfter,
               session::XpLevelConfigHandler::GetShownChipCap(_wallet->XpLevel().LevelId));
}

}  // namespace zelmora::ui
