/*
 * Fills a free-coin card from its offer record and, for timed offers, ties the card to a
 * countdown. The injections have to come first, since Init reads the icon container without a null
 * test. TimedFreeCoinItem::Init runs the base Init and then decides anew whether the card is shown
 * and can be tapped.
 */
#include "shop/freecoins/free_coin_item.h"

#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/numbers/number_texts.h"
#include "platform/art/picture.h"

namespace zelmora::shop {
namespace {

/// A picture that is read in one direction, such as a question mark, has a Persian form beside it.
QString ShownIcon(const QString& icon) {
  if (localization::GameLocalization::CurrentLanguage() != localization::LanguageCode::Fa) return icon;
  const QString persian = icon + u"_fa"_s;
  return platform::Picture::Exists(persian) ? persian : icon;
}

}  // namespace

void FreeCoinItem::Inject(session::InitDataStore& initData, session::IShopItemsIconContainer& icons) {
  _initData = &initData;
  _shopItemsIconContainer = &icons;
  OnButtonClicked.Subscribe(this, &FreeCoinItem::ClickedAction);
}

void FreeCoinItem::Init(bool isUsedBefore, const records::FreeCoinsDto& data) {
  SetInteractable(!(isUsedBefore && DeactiveOnUse()));
  _id = data.id;
  // The test for zero also covers a missing amount, so the optional is read only when it holds
  // one.
  SetCoinCountText(isUsedBefore || data.coins.value_or(0) == 0 ? QString()
                                                               : u"+"_s + localization::GroupedNumber(*data.coins));
  SetUsedBefore(isUsedBefore);
  const auto* art = _shopItemsIconContainer->GetShopFreeItemData(QString::number(data.id));
  SetIcon(art ? ShownIcon(art->Icon) : QString());
  SetTitleKey(data.title);
}

const records::FreeCoinsDto* FreeCoinItem::GetItemDataByType(records::FreeCoinType type) const {
  return core::Extensions::FindBy(_initData->GameInitData()->FreeCoins, type, &records::FreeCoinsDto::type);
}

const records::FreeCoinsDto* FreeCoinItem::GetItemDataByID(int id) const {
  return core::Extensions::FindBy(_initData->GameInitData()->FreeCoins, id, &records::FreeCoinsDto::id);
}

void TimedFreeCoinItem::Inject(ui::IPagesManager& pagesManager) {
  _pagesManager = &pagesManager;
  connect(_countdown, &RewardCountdown::readyChanged, this, [this] { SetInteractable(_countdown->Ready()); });
}

void TimedFreeCoinItem::Init(bool isUsedBefore, const records::FreeCoinsDto& data) {
  FreeCoinItem::Init(isUsedBefore, data);
  SetActive(NextAvailableTime().has_value());
  // The target is asked again at every tick, so a new time in the init data is picked up. Without
  // one, DateTime::Max() keeps the card from becoming ready.
  _countdown->CountTo([this] { return NextAvailableTime().value_or(DateTime::Max()); });
  // The readyChanged handler covers later changes. The state at the start is set here and replaces
  // the base's choice.
  SetInteractable(_countdown->Ready());
}

}  // namespace zelmora::shop
