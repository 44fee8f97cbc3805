/*
 * Fills a shop tab from the current catalogue, then carries out the player's choice of an item. A
 * choice checks the funds for an item not yet owned, asks for the item, and only then moves the
 * mark. If it stops early, the marks stay as they were.
 */
#include "shop/items/item_tab.h"

#include "core/util/extensions.h"
#include "session/store/catalog_handler.h"

namespace zelmora::shop {

void ItemTab::Awake() {
  if (const auto catalog = session::CatalogHandler::CurrentCatalog()) {
    std::ranges::copy_if(catalog->notCoinPackages, std::back_inserter(_packages), [this](const auto& package) {
      return package.type == _type && IsDefined(package.currencyType);
    });
  }
  CreateItems(_packages);
  _equippedId = EquippedId(_initData->User()->EquiptedItems);
  Mark(_equippedId, true);
}

Task<> ItemTab::Choose(int id) {
  if (id == _equippedId) co_return;
  const bool wasOwned = IsItemOwned(id);
  if (!wasOwned) {
    const auto* package = core::Extensions::FindBy(_packages, id, &records::PackageDto::id);
    const auto currency = package ? package->currencyType : records::BuyableCurrencyType::Chip;
    if (!HaveEnoughCoinForThisItem(_type, currency, _inventoryName, id)) co_return;
  }
  if (!co_await ItemSelected(id)) co_return;

  if (!wasOwned) _analyticsManager->InventoryBought(_inventoryName, id);
  OnEquipped(id);
  // Stores the new id and unmarks the old: with 3 worn and 7 chosen, Mark(3, false) runs, then
  // Mark(7, true).
  Mark(std::exchange(_equippedId, id), false);
  Mark(id, true);
  _analyticsManager->InventoryEquipped(_inventoryName, id);
}

}  // namespace zelmora::shop
