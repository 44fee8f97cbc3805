/*
 * Builds the free-coin items once, from the init data at the first OnShow, and on each call hides
 * those whose offer is by then among the user's used ones.
 */
#include "shop/freecoins/coins_tab_free_section_handler.h"

#include "platform/scene/templates.h"

namespace zelmora::shop {

void CoinsTabFreeSectionHandler::OnShow() {
  if (!std::exchange(_itemsCreated, true)) CreatItems();
  for (FreeCoinItem* item : _items) {
    if (IsUsed(item->GetID())) item->SetActive(false);
  }
}

void CoinsTabFreeSectionHandler::CreatItems() {
  for (const auto& offer : _initData->GameInitData()->FreeCoins) {
    QQmlComponent* itemTemplate = _templates.value(static_cast<int>(offer.type));
    // Used offers are left out here, so Init can be given false for all the rest.
    if (!itemTemplate || !offer.is_active || IsUsed(offer.id)) continue;
    _items.emplace_back(Instantiate<FreeCoinItem>(itemTemplate, _itemsParent))->Init(false, offer);
  }
}

bool CoinsTabFreeSectionHandler::IsUsed(int offerId) const {
  return std::ranges::count(_initData->User()->UserFreeCoins, offerId) > 0;
}

}  // namespace zelmora::shop
