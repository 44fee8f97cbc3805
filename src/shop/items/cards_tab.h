#pragma once

#include "shop/items/card_item_in_ui.h"
#include "shop/items/item_tab.h"
#include "table/cards/cards_factory.h"

namespace zelmora::shop {

/// The shop's card packs, at most one of which plays its preview.
class CardsTab : public ItemTab {
  Q_OBJECT
  QML_ELEMENT
  /// Lies behind the items; a tap on it stops the preview.
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, underlayButton)

 public:
  CardsTab() : ItemTab(records::PackageTypes::card, u"Card"_s) {}

 private:
  void Init(table::ICardsFactory& cardsFactory);
  void CreateItems(std::vector<records::PackageDto> packages) override;
  [[nodiscard]] int EquippedId(const records::EquiptedItems& worn) const override { return worn.card; }
  void Mark(int id, bool equipped) override;
  [[nodiscard]] CardShufflerModel PreviewOf(const QString& packId) const;
  /// Stops every other preview; with none, all of them.
  void Preview(const CardItemInUI* chosen);

  Injection _injection{this, &CardsTab::Init};
  table::ICardsFactory* _cardsFactory = nullptr;
  std::vector<CardItemInUI*> _cards;
};

}  // namespace zelmora::shop
