#pragma once

#include "records/catalog.h"
#include "session/wallet/wallet.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

struct PurchaseButtonInfo {
  /// Empty for what is free.
  QString Price;
  /// The price is paid in one of the game's currencies.
  bool BuyableBase = false;
  records::BuyableCurrencyType CurrencyType{};
  bool IsOwned = false;
  bool IsEquipped = false;
};

/// The button of an item: its price, "claim", "choose", or the look of what is in use. Its template is `PriceButton`.
class PurchasableButton : public CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(bool, equipped, Equipped, false)
  ZELMORA_PROPERTY(bool, owned, Owned, false)
  /// The picture of the price's currency; empty when none shows.
  ZELMORA_PROPERTY(QString, currencyIcon, CurrencyIcon, u""_s)

 public:
  /// Throws `std::out_of_range` for a price in an unknown currency, and stays as it was.
  void Init(const PurchaseButtonInfo& info, const session::Wallet& wallet);
};

}  // namespace zelmora::ui
