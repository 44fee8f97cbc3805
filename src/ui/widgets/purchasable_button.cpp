/*
 * Chooses the label, icon and state flags of an item's button from its purchase info. Being
 * equipped comes first, then being owned, then being free, and a price shows only when none of
 * these holds.
 */
#include "ui/widgets/purchasable_button.h"

#include <stdexcept>

#include "localization/localization_keys.h"

namespace zelmora::ui {

namespace {

const QString& IconOf(records::BuyableCurrencyType currency, const session::Wallet& wallet) {
  switch (currency) {
    case records::BuyableCurrencyType::Coin:
      return wallet.GetCurrencyData(session::CurrencyType::Coin).icon;
    case records::BuyableCurrencyType::Chip:
      return wallet.GetCurrencyData(session::CurrencyType::Chip).icon;
  }
  throw std::out_of_range("Nothing is priced in that currency.");
}

}  // namespace

void PurchasableButton::Init(const PurchaseButtonInfo& info, const session::Wallet& wallet) {
  // Label, icon and `owned` keep their earlier values here.
  if (info.IsEquipped) return SetEquipped(true);
  if (info.IsOwned || info.Price.isEmpty()) {
    SetCurrencyIcon({});
    SetTextByKey(info.IsOwned ? localization::LocalizationKeys::Page_Shop::Choose
                              : localization::LocalizationKeys::Claim);
  } else {
    // Looked up before any setter runs, even if the icon will not show, so that a throw leaves
    // nothing half changed.
    const QString& icon = IconOf(info.CurrencyType, wallet);
    SetCurrencyIcon(info.BuyableBase ? icon : QString());
    SetText(info.Price);
  }
  SetOwned(info.IsOwned);
  SetEquipped(false);
}

}  // namespace zelmora::ui
