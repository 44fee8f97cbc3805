/*
 * Fills the shop's card tab with pack tiles and lets at most one of them play its preview. A
 * tile's events come back here: a request starts its preview, and a selection goes to Choose and
 * then stops them all, as does a tap on the underlay.
 */
#include "shop/items/cards_tab.h"

#include "platform/scene/templates.h"

namespace zelmora::shop {

void CardsTab::Init(table::ICardsFactory& cardsFactory) {
  _cardsFactory = &cardsFactory;
  _underlayButton->OnButtonClicked.Subscribe(this, [this] { Preview(nullptr); });
}

void CardsTab::CreateItems(std::vector<records::PackageDto> packages) {
  // A package without a display index counts as 0, and the stable sort keeps equal ones in the
  // order they came.
  std::ranges::stable_sort(packages, {}, [](const auto& package) { return package.display_index.value_or(0); });
  for (const auto& package : packages) {
    const QString packId = ArtIdOf(package);
    // A package whose art the factory lacks gets no tile, so Mark has to cope with an id it cannot
    // find.
    if (!_cardsFactory->HasPack(packId)) continue;

    auto* item = _cards.emplace_back(Instantiate<CardItemInUI>(u"CardPackTile"_s, _itemsParent));
    item->Fill({.Data = package,
                .Sprite = _cardsFactory->GetPackSprite(packId),
                .Preview = PreviewOf(packId),
                .IsOwned = IsItemOwned(package.id)});
    item->PreviewRequested.Subscribe(this, [this, item] { Preview(item); });
    item->Selected.Subscribe(this, [this, id = package.id] {
      Choose(id);
      Preview(nullptr);
    });
  }
}

CardShufflerModel CardsTab::PreviewOf(const QString& packId) const {
  struct Card {
    records::Suit Suit;
    int Rank;
  };
  constexpr int AceRank = 13;

  CardShufflerModel model;
  // The rank falls by one per row, from 13 for the aces to 9 for the tens, in the row order
  // CardShufflerModel expects.
  for (int rank = AceRank; auto& pictures : model.Ranks) {
    std::ranges::transform(CardShufflerModel::Suits, pictures.begin(),
                           [&](records::Suit suit) { return _cardsFactory->GetCardSprite(packId, Card{suit, rank}); });
    --rank;
  }
  return model;
}

void CardsTab::Mark(int id, bool equipped) {
  const auto card = std::ranges::find(_cards, id, &CardItemInUI::ID);
  if (card != _cards.end()) (*card)->SelectCard(equipped);
}

void CardsTab::Preview(const CardItemInUI* chosen) {
  // Each tile but the chosen one is reset, and since no tile equals null, a null argument stops
  // them all.
  for (CardItemInUI* card : _cards) card->SetPreviewPlaying(card == chosen);
}

}  // namespace zelmora::shop
