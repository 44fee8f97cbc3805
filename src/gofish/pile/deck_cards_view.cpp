#include "gofish/pile/deck_cards_view.h"

#include <algorithm>
#include <cmath>

#include <QtMath>

#include "platform/random/random.h"
#include "platform/scene/templates.h"

namespace zelmora::gofish {
namespace {

constexpr double RingRadius = 1.5 * WorldUnit;
constexpr double PileCardScale = 0.6;

}  // namespace

Task<> DeckCardsView::Build() {
  const CancellationToken replaced = _build.Renew(Token());
  for (BoardCardView* card : std::exchange(_currentCards, {})) platform::Destroy(card);

  co_await Delay(1s, replaced);
  for (int index = 0; std::ssize(_currentCards) < CardsToShow(); ++index) {
    AddCardOnRing(index, CardsToShow());
    co_await Delay(15ms, replaced);
  }
  co_await Spread(replaced);
}

/// The mirror has already counted off the draws that the table has yet to show.
int DeckCardsView::CardsToShow() const {
  return _deck->CurrentDeckCount + _anonymousDraws + (Open() ? 1 : 0);
}

void DeckCardsView::AddCardOnRing(int index, int count) {
  auto* card = Instantiate<BoardCardView>(u"PondCard"_s, this);
  const double degrees = 360.0 / count * index;
  const double radians = qDegreesToRadians(degrees);
  Transform(card).SetLocalPosition(RingRadius * QPointF(std::cos(radians), std::sin(radians)));
  Transform(card).SetLocalRotation(degrees - 90);
  card->Init(_initialCardPos, _cardsSpreadArea, PileCardScale);
  card->SetInteractable(Open());
  card->Tapped.Subscribe(this, [this, card] {
    if (card->CanReveal()) CardTapped.Dispatch(card);
  });
  _currentCards.emplace_back(card);
}

Task<> DeckCardsView::Spread(CancellationToken cancel) {
  Random& random = Random::Shared();
  for (const auto& card : std::vector(_currentCards)) {
    if (!card || card->IsRevealing()) continue;
    const QSizeF half = _cardsSpreadArea->size() / 2;
    const QPointF spot(random.Range(-half.width(), half.width()), random.Range(-half.height(), half.height()));
    // In the pile's own space, because the camera of the intro may still be moving the table.
    const QPointF place = Transform(this).FromWorld(Transform(_cardsSpreadArea).ToWorld(spot));
    card->MoveTo({place, random.Range(0.0, 360.0)}, Space::Local, 500ms);
    co_await Delay(20ms, cancel);
  }
}

void DeckCardsView::SetCardsInteractable(bool interactable) {
  SetOpen(interactable);
  for (BoardCardView* card : _currentCards) {
    if (card && !card->IsRevealing()) card->SetInteractable(interactable);
  }
}

BoardCardView* DeckCardsView::RandomRestingCard() const {
  std::vector<BoardCardView*> resting;
  std::ranges::copy_if(_currentCards, std::back_inserter(resting),
                       [](const BoardCardView* card) { return card && !card->IsRevealing(); });
  return resting.empty() ? nullptr : resting[Random::Shared().Range(0, static_cast<int>(resting.size()))];
}

BoardCardView* DeckCardsView::PickCardToReveal() const {
  BoardCardView* card = RandomRestingCard();
  return card && card->CanReveal() ? card : nullptr;
}

Task<> DeckCardsView::Reveal(BoardCardView* card, CancellationToken cancel) {
  std::erase(_currentCards, card);
  return card->Reveal(std::move(cancel));
}

Task<> DeckCardsView::TransferACardAnonymousToPlayer(CancellationToken cancel) {
  const std::chrono::milliseconds thinking(Random::Shared().Range(1000, 3500));
  ++_anonymousDraws;
  const bool cutShort = co_await SuppressCancellation(Delay(thinking, cancel));
  if (cutShort) {
    DiscardACard();
  } else if (BoardCardView* card = RandomRestingCard()) {
    co_await SuppressCancellation(card->RevealAnonymous(cancel));
    std::erase(_currentCards, nullptr);
  }
  --_anonymousDraws;
  cancel.ThrowIfCancellationRequested();
}

void DeckCardsView::DiscardACard() {
  platform::Destroy(RandomRestingCard());
  std::erase(_currentCards, nullptr);
}

}  // namespace zelmora::gofish
