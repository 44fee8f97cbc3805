/*
 * Plays an endless loop in which the top card lifts off, moves aside and slides in at the bottom
 * while the others climb one slot. Init records the slots and the pictures, so it must come before
 * Shuffle, which builds a single cycle and repeats it until Reset. Each cycle starts by putting
 * the views back in their slots and handing every picture to the card above, so the stack looks
 * the same as at the end of the last cycle and the same Picture objects can play the same parts
 * again.
 */
#include "shop/items/cards_shuffler.h"

#include "platform/random/random.h"
#include "platform/tween/animate.h"

namespace zelmora::shop {
namespace {

enum PreviewRank : std::size_t { Aces, Kings, Queens, Jacks, Tens };
enum PreviewSuit : std::size_t { Hearts, Clubs, Diamonds, Spades };

constexpr std::array<std::pair<PreviewRank, PreviewSuit>, 6> StartingPictures{
    {{Aces, Clubs}, {Tens, Diamonds}, {Jacks, Spades}, {Queens, Diamonds}, {Kings, Clubs}, {Aces, Hearts}}};

constexpr QPointF LiftOffset{20, 70};
constexpr QPointF HoverOffset{15, 55};
constexpr QPointF AsideOffset{100, 0};
constexpr QPointF TuckOffset{-40, 0};
constexpr double TuckTurn = 10;
constexpr auto HoverPause = 200ms;
constexpr auto TuckTurnTime = 200ms;

}  // namespace

void CardsShuffler::Init(CardShufflerModel model, TweenTime durationOverride) {
  // The slots are read from the cards as they lie, so this has to run before any animation has
  // moved them.
  for (Picture* card : std::as_const(_cards)) {
    _slots.append({Transform(card).LocalPosition(), Transform(card).LocalRotation(), card->Color()});
  }
  _model = std::move(model);
  if (durationOverride > 0s) _duration = durationOverride;
  ResetCardSprites();
}

void CardsShuffler::Shuffle() {
  _loop.Kill();
  ResetCardViews();
  _loop = DoRevisedCardSequence().SetLoops(Forever);
  SetAnimationPlaying(true);
}

void CardsShuffler::Reset() {
  // Killed first, so that the loop cannot move the cards again after they are put back.
  _loop.Kill();
  ResetCardSprites();
  ResetCardViews();
  SetAnimationPlaying(false);
}

void CardsShuffler::ResetCardViews() {
  for (qsizetype index = 0; const Slot& slot : std::as_const(_slots)) {
    Picture* card = _cards[index++];
    const Transform view(card);
    view.SetLocalPosition(slot.Position);
    view.SetLocalRotation(slot.Rotation);
    view.SetScale(1);
    // Going from the bottom up and bringing each card to the front restores the order that
    // SendToBack changed.
    view.BringToFront();
    card->SetColor(slot.Tint);
  }
}

void CardsShuffler::ResetCardSprites() {
  for (qsizetype index = 0; const auto& [rank, suit] : StartingPictures) {
    _cards[index++]->SetSource(_model.Ranks.at(rank).at(suit));
  }
  _lastCardIndex = Aces;
  _isFirstShuffle = true;
}

// The views go back to their slots for every cycle, so it is the pictures that move up.
void CardsShuffler::UpdateCardViews() {
  // The first cycle has to show the starting pictures, so nothing moves up yet.
  if (std::exchange(_isFirstShuffle, false)) return;
  // The bottom card starts as an ace, so the first to come in is a king. After the tens, (4 + 1) %
  // 5 leads back to the aces.
  _lastCardIndex = (_lastCardIndex + 1) % _model.Ranks.size();
  // Runs from the top down, because the other way the first picture would be copied into every
  // card.
  for (qsizetype index = _cards.size() - 1; index > 0; --index) _cards[index]->SetSource(_cards[index - 1]->Source());
  const auto suit = static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(Spades)));
  _cards.first()->SetSource(_model.Ranks.at(_lastCardIndex).at(suit));
}

void CardsShuffler::TurnToNextSlot(const Sequence& cycle, qsizetype card, TweenTime duration) const {
  const Animate view(_cards[card]);
  // Needs a slot above, so the card must not be the last one.
  const Slot& next = _slots[card + 1];
  cycle.Join(view.RotateLocalTo(next.Rotation, duration)).Join(view.ColorTo(next.Tint, duration));
}

Sequence CardsShuffler::DoRevisedCardSequence() {
  Picture* topCard = _cards.last();
  const Animate top(topCard);
  const Animate bottom(_cards.first());
  const QPointF rest = _slots.last().Position;
  // At the default of one second these are 100 ms and 200 ms. The hover pause and the tuck turn
  // keep their own times whatever the duration is.
  const TweenTime tenth = _duration / 10;
  const TweenTime fifth = _duration / 5;

  Sequence cycle(this);
  cycle
      .AppendCallback([this] {
        ResetCardViews();
        UpdateCardViews();
      })
      .Append(top.MoveLocalTo(rest + LiftOffset, fifth))
      .Join(top.ScaleTo(1.3, fifth))
      .Join(top.RotateLocalTo(0, fifth))
      .Append(top.MoveLocalTo(rest + HoverOffset, fifth))
      .Join(top.ScaleTo(1.1, tenth))
      .AppendInterval(HoverPause)
      .Append(top.MoveLocalTo(rest + AsideOffset, tenth))
      .Join(top.ScaleTo({0.6, 1}, tenth))
      .Join(top.ColorTo(_slots.first().Tint, tenth))
      .AppendCallback([topCard] { Transform(topCard).SendToBack(); });

  // The top card went to the back while it was off to the side, so it now slides in beneath the
  // others.
  cycle.Append(top.MoveLocalTo(rest + TuckOffset, fifth))
      .Join(top.ScaleTo(0.5, fifth))
      .Join(bottom.MoveLocalTo(_slots[1].Position + TuckOffset, fifth))
      .Join(bottom.RotateLocalTo(_slots[0].Rotation + TuckTurn, TuckTurnTime));
  // Leaves out both ends: of six cards, 1 to 4 move to slots 2 to 5, while the top and the bottom
  // card have paths of their own.
  for (qsizetype card = 1; card < _cards.size() - 1; ++card) {
    cycle.Join(Animate(_cards[card]).MoveLocalTo(_slots[card + 1].Position, fifth));
    TurnToNextSlot(cycle, card, fifth);
  }
  // The bottom card reaches slot 1 in two steps, first short of it by TuckOffset and then into
  // place.
  cycle.Append(bottom.MoveLocalTo(_slots[1].Position, tenth));
  TurnToNextSlot(cycle, 0, tenth);

  // The view and the slot are captured by value, because the callback runs after this function has
  // returned.
  return cycle
      .AppendCallback([view = Transform(topCard), slot = _slots.first()] {
        view.SetLocalPosition(slot.Position);
        view.SetLocalRotation(slot.Rotation);
        view.SetScale(1);
      })
      .AppendInterval(tenth);
}

}  // namespace zelmora::shop
