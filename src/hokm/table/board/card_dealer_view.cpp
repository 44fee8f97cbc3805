/*
 * Animates the pick of the Hakem and the two deals over one row of pile cards. Dealt cards are
 * deactivated, not removed, so indices into the row still hold for the second deal. Building a
 * pile forgets the Hakem, so `TrumpCallerChose` has to follow `Init`. Building or removing a pile
 * also cancels the running animation, which is why a deal takes its token only after any rebuild.
 */
#include "hokm/table/board/card_dealer_view.h"

#include <algorithm>
#include <ranges>

#include "core/audio/audio.h"
#include "core/util/extensions.h"
#include "platform/async/wait.h"

namespace zelmora::hokm {
namespace {

constexpr std::size_t InitialDealCount = 20;
constexpr std::size_t InitialDealBatch = 5;
constexpr std::size_t SecondDealCount = 32;
constexpr std::size_t SecondDealBatch = 4;
/// So many cards stay in the pile when the pick never reaches the Hakem.
constexpr std::size_t CardsSparedByPick = 5;
constexpr double DealSpinDegrees = 540;
/// Cards that leave the pile closer together than this make one sound; the cards of a batch leave 50 ms apart.
constexpr auto RustleGap = 25ms;

}  // namespace

void CardDealerView::InjectionInit(Seats& players, table::ICardsFactory& cardsFactory) {
  _players = &players;
  _cardsFactory = &cardsFactory;
}

void CardDealerView::Init(CardList cards, QString packId) {
  _cardsData = std::move(cards);
  _equippedCardPackId = std::move(packId);
  CreateCards(_cardsData.size());
}

void CardDealerView::CreateCards(std::size_t count) {
  RemoveCardBacks();
  for (std::size_t depth = 0; depth < count; ++depth) {
    auto* card = AddCard<CardInMainDeck>(u"PileCard"_s);
    card->Face().SetSource(_cardsFactory->GetCardBack());
    // For 52 cards the heights run from 26 down to -25. Sending each new card to the back keeps
    // the first one on top.
    Transform(card).SetLocalPosition({0, static_cast<double>(count) / 2 - static_cast<double>(depth)});
    Transform(card).SendToBack();
  }
}

void CardDealerView::RemoveCardBacks() {
  CancelPreviousInitOperation();
  Row().DestroyAll();
  _trumpAddress.reset();
}

// Sorts a copy: even indices first, then by team. If indices 0 and 1 were team 0 and indices 2 and
// 3 team 1, the order would be 0, 2, 1, 3, with the teams alternating.
Seats CardDealerView::GetSortedPlayer() const {
  Seats seats = *_players;
  std::ranges::stable_sort(
      seats, {}, [](const PlayerController* seat) { return std::pair(seat->Index() % 2, seat->Address().TeamIndex); });
  return seats;
}

Task<> CardDealerView::PlayChooseTrumpCallerAnimation() {
  const CancellationToken cancel = InitToken();
  const Seats seats = GetSortedPlayer();
  CardList aces;
  CardList others;
  for (const HokmCardData card : _cardsData) (card.Rank == HokmCardData::Ace ? aces : others).push_back(card);
  std::ranges::shuffle(others, Random::Shared());

  // Cards come from the bottom of the pile; each shown one lies over the pile and over those shown before it, so that
  // every face stays readable, and goes back under the pile as it returns.
  std::vector<CardInMainDeck*> shown;
  // If no Hakem is set, no seat matches, and a pile of 52 ends the pick after 47 cards.
  for (bool isHakem = false; !isHakem && shown.size() + CardsSparedByPick < CardsInMainDeck().size();) {
    const std::size_t turn = shown.size();
    const PlayerController* seat = seats[turn % seats.size()];
    isHakem = seat->Address() == _trumpAddress;
    for (CardInMainDeck* earlier : shown) earlier->ChangeColor(isHakem);
    const HokmCardData value = isHakem ? core::Extensions::GetRandomItem(aces) : others.at(turn);
    const std::vector<CardInMainDeck*> deck = CardsInMainDeck();
    // Shown cards stay in the row, so the turn is an offset from its end: of 52 cards, turn 0
    // takes index 51 and turn 3 takes index 48.
    CardInMainDeck* card = shown.emplace_back(deck[deck.size() - 1 - turn]);
    Transform(card).BringToFront();
    co_await WithCancellation(card->ShowCard(_cardsFactory->GetCardSprite(_equippedCardPackId, value),
                                             Transform(seat->TrumpCallerCardSlot()).WorldPosition()),
                              cancel);
  }

  co_await Delay(Ms(&Timing::TrumpCallerPreviewCardsReturnDelayMs), cancel);
  // Going backwards puts the card shown first at the very bottom again. The flights are not
  // awaited, so the task ends before the cards have landed.
  for (CardInMainDeck* card : shown | std::views::reverse) {
    Transform(card).SendToBack();
    card->MoveToDeck(_cardsFactory->GetCardBack());
  }
}

Task<> CardDealerView::PlayInitialDealAnimation() {
  if (CardsInMainDeck().size() <= InitialDealCount) CreateCards(InitialDealCount);
  return DealCards(InitialDealCount, 0, InitialDealBatch);
}

Task<> CardDealerView::PlaySecondDealAnimation() {
  // A pile of 52 still contains the 20 cards of the first deal, so this one starts at index 20; a
  // fresh pile of 32 starts at 0.
  const bool holdsBothDeals = CardsInMainDeck().size() >= InitialDealCount + SecondDealCount;
  if (!holdsBothDeals) CreateCards(SecondDealCount);
  return DealCards(SecondDealCount, holdsBothDeals ? InitialDealCount : 0, SecondDealBatch);
}

Task<> CardDealerView::DealCards(std::size_t totalCount, std::size_t initialIndex, std::size_t countPerDeal) {
  const CancellationToken cancel = InitToken();
  Seats seats = GetSortedPlayer();
  // If no seat is the trump caller, the rotation changes nothing and the sorted order stands.
  std::ranges::rotate(seats, std::ranges::find_if(seats, &PlayerController::IsTrumpCaller));
  const TweenTime stagger = Ms(&Timing::DealCardPerCardStaggerMs);

  for (std::size_t batch = 0; batch < totalCount / countPerDeal; ++batch) {
    const QPointF destination = Transform(seats[batch % seats.size()]).WorldPosition();
    const std::vector<CardInMainDeck*> deck = CardsInMainDeck();
    for (std::size_t place = 0; place < countPerDeal; ++place) {
      FlyAway(deck.at(initialIndex + batch * countPerDeal + place), destination, place * stagger);
    }
    // Removing the pile cancels this wait, and the deal leaves before it reads the row again.
    if (co_await SuppressCancellation(Delay(Ms(&Timing::DealBatchIntervalMs), cancel))) co_return;
  }
}

void CardDealerView::FlyAway(CardInMainDeck* card, QPointF destination, TweenTime delay) {
  const Animate flight(card);
  flight.MoveTo(destination, Ms(&Timing::DealCardTravelToPlayerDurationMs))
      .SetDelay(delay)
      .OnStart([card, self = QPointer(this)] {
        // Set when the delay is over, so a card still waiting for its turn in the batch is not yet
        // marked as drawn.
        card->SetDrawn(true);
        if (self) self->Rustle();
      });
  flight.RotateLocalTo(DealSpinDegrees, Ms(&Timing::DealCardSpinDurationMs)).SetDelay(delay);
  flight.ScaleTo(0, Ms(&Timing::DealCardScaleOutDurationMs))
      .SetDelay(delay + Ms(&Timing::DealCardScaleOutDelayMs))
      .OnComplete([card] { card->SetActive(false); });
}

void CardDealerView::Rustle() {
  const Duration now = Clock::Current().Elapsed();
  // The gap counts from the last sound played, not from the last call: calls at 0, 10 and 30 ms
  // sound at 0 and 30.
  if (_lastRustle && now - *_lastRustle < RustleGap) return;
  _lastRustle = now;
  core::Audio::Play(core::AudioLibrarySounds::DealCard);
}

}  // namespace zelmora::hokm
