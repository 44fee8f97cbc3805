/*
 * Fills a coin package's tile with its picture, price, reward and promotion badge, and runs the
 * animation of the first-purchase badge. Awake connects the taps once, while Initialize replaces
 * the package and the click action, so a tile can be refreshed without piling up subscriptions. A
 * tap on the tile or on its buy button ends in Click, which hands the current package to that
 * action.
 */
#include "shop/store/shop_item.h"

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "platform/tween/animate.h"
#include "shop/gain.h"

namespace zelmora::shop {
namespace {

constexpr auto BadgeScaleTime = 300ms;
constexpr auto BadgeHoldTime = 1s;
constexpr auto BadgePause = 200ms;

QString WithUnit(int amount, const QString& unitKey) {
  return Format(u"{0} {1}", localization::GroupedNumber(amount), localization::GameLocalization::Translate(unitKey));
}

}  // namespace

// Entries are keyed by the id's decimal text, so 7 is looked up as "7".
QString PackageIcon(const session::IShopItemsIconContainer& icons, std::optional<int> iconId) {
  const auto* entry = iconId ? icons.GetShopItemData(QString::number(*iconId)) : nullptr;
  return entry ? entry->Icon : u"shop/coins_1"_s;
}

// A badge that is out of view only remembers the request; OnEnable starts the turns when it
// appears.
void FirstTimeOfferBadge::Animate() {
  _animated = true;
  if (IsActive()) OnEnable();
}

// Until Animate has been called, only the title shows and the coins stay at scale 0. After that
// each part grows for 300 ms, holds for 1 s, shrinks for 300 ms and pauses for 200 ms, so a full
// round of both takes 3.6 s.
void FirstTimeOfferBadge::OnEnable() {
  // A loop left running would go on scaling the same two parts against the new one.
  _turns.Kill();
  Transform(_titleText).SetScale(_animated ? 0 : 1);
  Transform(_coinHolder).SetScale(0);
  if (!_animated) return;

  const Sequence turns(this);
  for (QQuickItem* part : {_titleText, _coinHolder}) {
    turns.Append(platform::Animate(part).ScaleTo(1, BadgeScaleTime).SetEase(Ease::OutBack))
        .AppendInterval(BadgeHoldTime)
        .Append(platform::Animate(part).ScaleTo(0, BadgeScaleTime).SetEase(Ease::InBack))
        .AppendInterval(BadgePause);
  }
  _turns = turns.SetLoops(Forever);
}

void ShopItem::Awake() {
  CustomButton::Awake();
  OnButtonClicked.Subscribe(this, &ShopItem::Click);
  _buyButton->OnButtonClicked.Subscribe(this, &ShopItem::Click);
}

void ShopItem::Initialize(const QString& icon, records::StoreItemDto itemDto, ClickAction onClick,
                          const session::Wallet& wallet) {
  _clicked = std::move(onClick);
  _itemDto = std::move(itemDto);
  setObjectName(Format(u"Package{0}", _itemDto.Id));
  _iconImage->SetImage(icon);
  SetItemPromotion();
  _buyButton->Init(
      {.Price = WithUnit(_itemDto.Price, localization::LocalizationKeys::Page_Shop_CoinTab::TomanCurrency)}, wallet);
  _rewardText->SetText(WithUnit(_itemDto.Amount, localization::LocalizationKeys::Coin));
}

void ShopItem::SetItemPromotion() {
  // A promotion that only lowers the price has no extra coins to show.
  const int bonus = _itemDto.Promoted ? Gain(_itemDto.Amount, _itemDto.PromotionAmount.value_or(0)) : 0;
  // A missing type counts as 0. Whatever is not General gets the first-purchase badge.
  const bool isGeneral = _itemDto.PromotionType.value_or(0) == static_cast<int>(records::PromotionType::General);
  AdditionalCoinPromotion* badge = isGeneral ? _additionalCoinPromotion : _firstTimeOfferBadge;
  badge->Initialize(u" + "_s + localization::GroupedNumber(bonus));
  // Both badges are set on each call, since a refresh may bring another kind of promotion and the
  // earlier badge must go. At most one is active, and none without a bonus.
  _additionalCoinPromotion->SetActive(bonus > 0 && isGeneral);
  _firstTimeOfferBadge->SetActive(bonus > 0 && !isGeneral);
}

void ShopItem::Click() {
  // Before Initialize there is no action, and calling an empty std::function would throw.
  if (_clicked) _clicked(_itemDto);
}

}  // namespace zelmora::shop
