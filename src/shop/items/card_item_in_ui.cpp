/*
 * Shows one card pack with its price, preview and lock. Fill stores the package before it calls
 * CheckForLock, which reads the limits from that copy and the player's standing from the wallet.
 * Taps leave the tile as the events Selected and PreviewRequested, so the owner decides what they
 * do.
 */
#include "shop/items/card_item_in_ui.h"

#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "platform/text/numbers.h"

namespace zelmora::shop {
namespace {

constexpr auto LockedByTrophiesKey = "Page/Shop/CardTab/LockedByTrophies"_L1;

}  // namespace

void CardItemInUI::Init(session::Wallet& wallet) {
  _wallet = &wallet;
  _purchasableButton->OnButtonClicked.Subscribe(this, [this] { Selected.Dispatch(); });
  _previewButton->OnButtonClicked.Subscribe(this, [this] { PreviewRequested.Dispatch(); });
}

void CardItemInUI::Fill(const CardItemInUIData& data) {
  _package = data.Data;
  setObjectName(Format(u"CardPack{0}", _package.id));
  _shuffler->Init(data.Preview);
  _packImage->SetImage(data.Sprite);
  if (_package.view_object) _nameText->SetTextByKey(_package.view_object->name);

  // A missing price counts as 0, and 0 leaves the text empty and the pack not buyable.
  const int price = _package.buyAmount.value_or(0);
  _purchasableButton->Init({.Price = price != 0 ? localization::GroupedNumber(price) : QString(),
                            .BuyableBase = price != 0,
                            .CurrencyType = _package.currencyType,
                            .IsOwned = data.IsOwned},
                           *_wallet);
  CheckForLock();
}

void CardItemInUI::SelectCard(bool selected) {
  _purchasableButton->Init({.IsOwned = true, .IsEquipped = selected}, *_wallet);
}

void CardItemInUI::CheckForLock() {
  const int minLevel = _package.min_xp.value_or(0);
  const int minTrophy = _package.min_trophy.value_or(0);
  // The level comes as text, and one that does not parse counts as 0. OnEnable repeats this check,
  // so a level gained while the tile was hidden is noticed.
  const bool lacksLevel = ParseInt(_wallet->XpLevel().LevelTitle).value_or(0) < minLevel;
  SetLocked(lacksLevel || _wallet->Balance(session::CurrencyType::Trophy) < minTrophy);
  // The level goes first: at level 3 with 100 trophies, a pack that needs level 5 and 300 trophies
  // names only the level.
  if (lacksLevel) {
    _lockText->SetTextWithValueByKey(localization::LocalizationKeys::Page_Shop_AvatarTab::LockedText, minLevel);
  } else {
    _lockText->SetTextWithValueByKey(LockedByTrophiesKey, localization::GroupedNumber(minTrophy));
  }
}

}  // namespace zelmora::shop
