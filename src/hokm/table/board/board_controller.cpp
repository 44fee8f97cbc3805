/*
 * Keeps a pool with one view for each card, and the pile of the current trick. `InitDeck` has to
 * run before `GetCards`, which only looks views up. A played card joins the pile through
 * `AddCardToBoard` and leaves it in `RoundFinished`, while its view stays in the pool until a
 * refill.
 */
#include "hokm/table/board/board_controller.h"

#include "core/log/game_log.h"
#include "platform/scene/templates.h"

namespace zelmora::hokm {
namespace {

CardList GetCardDataList() {
  CardList cards;
  for (const Suit suit : {Suit::Clubs, Suit::Hearts, Suit::Diamonds, Suit::Spades}) {
    for (int rank = HokmCardData::Two; rank <= HokmCardData::Ace; ++rank) cards.push_back({rank, suit});
  }
  return cards;
}

}  // namespace

void BoardController::InitDeck(QString packId) {
  _equippedCardPackId = std::move(packId);
  FillCardsDeck();
}

void BoardController::FillCardsDeck() {
  for (const HokmCardData card : GetCardDataList()) {
    auto* view = Instantiate<CardController>(u"HokmCard"_s, this);
    view->Init(card, _cardsFactory->GetCardSprite(_equippedCardPackId, card));
    Transform(view).SetLocalPosition({});
    // Puts the new view into the pool and destroys the one it replaces, even if that lies in a
    // hand.
    platform::Destroy(std::exchange(_deck[card], view));
  }
}

void BoardController::InitCardDealer() {
  _dealer->Init(GetCardDataList(), _equippedCardPackId);
}

CardViews BoardController::GetCards(const CardList& cards) const {
  CardViews views;
  for (const HokmCardData card : cards) {
    const auto pooled = _deck.find(card);
    if (pooled == _deck.end() || !pooled->second) {
      qCWarning(core::GameLog, "CardController doesnt exist!");
      break;
    }
    views.push_back(pooled->second);
  }
  return views;
}

void BoardController::AddCardToBoard(CardController* card) {
  Transform(card).SetVisualParent(this);
  _playedCards.emplace_back(card);
}

void BoardController::RoundFinished(const PlayerController& winner) {
  for (CardController* card : std::exchange(_playedCards, {})) {
    if (card) card->PlayerCollectsCard(winner.CollectPosition());
  }
}

void BoardController::Clean() {
  // The pile goes first, since the refill destroys the pooled views it refers to.
  _playedCards.clear();
  _dealer->RemoveCardBacks();
  FillCardsDeck();
}

}  // namespace zelmora::hokm
