/*
 * Lays out the draw pile and takes cards from it as seats draw. A build puts cards on a ring one
 * by one and then scatters them, and its goal is the counter plus the draws not yet shown. Draws
 * pick a random card that is not being revealed, so two draws never share one. Builds and draws
 * may overlap, which is why counts and cards are checked anew after each wait.
 */
#include "gofish/pile/deck_cards_view.h"

#include <cmath>
#include <vector>

#include <QtMath>

#include "platform/async/wait.h"
#include "platform/random/random.h"

namespace zelmora::gofish {
namespace {

constexpr double RingRadius = 1.5 * WorldUnit;
constexpr double PileCardScale = 0.6;

}  // namespace

void DeckCardsView::Init(DeckCardsContainer& deckCardsContainer, ICardViewFactory& cardViewFactory) {
  _deck = &deckCardsContainer;
  _cardViewFactory = &cardViewFactory;
}

Task<> DeckCardsView::Init() {
  // Every wait of the build takes this token, Spread's included, so cancelling it stops the build
  // at whatever step it has reached.
  const CancellationToken replaced = _build.Renew(Token());
  Row().DestroyAll();

  co_await Delay(1s, replaced);
  // The table's intro may still be rolling the carpet out.
  co_await WaitUntil([this] { return TableLaid(); }, replaced);
  // The goal is read again on each pass, because a draw may begin or end between two cards.
  for (int index = 0; Row().Count() < CardsToShow(); ++index) {
    AddCardOnRing(index, CardsToShow());
    co_await Delay(15ms, replaced);
  }
  co_await Spread(replaced);
}

Task<> DeckCardsView::OnSync(int count) {
  _deck->CurrentDeckCount = count;
  return Init();
}

/// The mirror has already counted off the draws that the table has yet to show.
int DeckCardsView::CardsToShow() const {
  // With a counter of 30, one seat still thinking and the local player yet to take a card, 32
  // cards lie on the table.
  return _deck->CurrentDeckCount + _anonymousDraws + (Open() ? 1 : 0);
}

void DeckCardsView::AddCardOnRing(int index, int count) {
  BoardCardView* card = _cardViewFactory->CreateBoardCardView(this);
  Row().Add(card);
  // Card 8 of 32 sits at 90 degrees with rotation 0. `count` is at least 1 here, since the build
  // loop runs only while cards are lacking.
  const double degrees = 360.0 / count * index;
  const double radians = qDegreesToRadians(degrees);
  card->Transform().SetLocalPosition(RingRadius * QPointF(std::cos(radians), std::sin(radians)));
  card->Transform().SetLocalRotation(degrees - 90);
  card->Init(*this, _initialCardPos, _cardsSpreadArea, PileCardScale);
  card->SetInteractable(Open());
  card->Chosen.Subscribe(this, [this, card] { CardChosen.Dispatch(card); });
}

Task<> DeckCardsView::Spread(CancellationToken cancel) {
  Random& random = Random::Shared();
  const std::vector<BoardCardView*> cards = Row().All<BoardCardView>();
  // Held as Ref because a card may be destroyed during the waits between moves.
  for (const Ref<BoardCardView>& card : std::vector<Ref<BoardCardView>>(cards.begin(), cards.end())) {
    if (!card || card->IsRevealing()) continue;
    const QSizeF half = _cardsSpreadArea->size() / 2;
    const QPointF spot(random.Range(-half.width(), half.width()), random.Range(-half.height(), half.height()));
    // In the pile's own space, because the camera of the intro may still be moving the table.
    const QPointF place = Transform(this).FromWorld(Transform(_cardsSpreadArea).ToWorld(spot));
    // Not awaited: the next card starts 20 ms later, so the flights of 500 ms overlap.
    card->MoveTo({place, random.Range(0.0, 360.0)}, Space::Local, 500ms);
    co_await Delay(20ms, cancel);
  }
}

void DeckCardsView::SetCardsInteractable(bool interactable) {
  SetOpen(interactable);
  for (BoardCardView* card : Row().All<BoardCardView>()) {
    // A card in mid-reveal is left alone; it is already drawn.
    if (!card->IsRevealing()) card->SetInteractable(interactable);
  }
}

BoardCardView* DeckCardsView::RandomRestingCard() const {
  return RandomCard<BoardCardView>([](const BoardCardView& card) { return !card.IsRevealing(); });
}

bool DeckCardsView::TransferACardToLocalPlayer() {
  BoardCardView* card = RandomRestingCard();
  if (!card || !card->CanReveal()) return false;
  card->Reveal();
  return true;
}

Task<> DeckCardsView::TransferACardAnonymousToPlayer(CancellationToken cancel) {
  const std::chrono::milliseconds thinking(Random::Shared().Range(1000, 3500));
  ++_anonymousDraws;
  // Cancellation is held back here and during the reveal so that the decrement below is reached;
  // only then is it passed on. Otherwise CardsToShow would count this draw for good.
  const bool cutShort = co_await SuppressCancellation(Delay(thinking, cancel));
  if (cutShort) {
    DiscardACard();
  } else if (BoardCardView* card = RandomRestingCard()) {
    co_await SuppressCancellation(card->RevealAnonymous(cancel));
  }
  --_anonymousDraws;
  cancel.ThrowIfCancellationRequested();
}

void DeckCardsView::DiscardACard() {
  platform::Destroy(RandomRestingCard());
}

}  // namespace zelmora::gofish
