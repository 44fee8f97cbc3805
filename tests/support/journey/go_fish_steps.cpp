#include "support/journey/go_fish_steps.h"

#include "gofish/sequencer/ui_manager.h"
#include "standin/room/rooms.h"

namespace zelmora::test {
namespace {

using gofish::LocalPlayerController;

/// Later cards of the fan cover all of a card but its corner.
constexpr QPointF CardCorner{0.12, 0.16};
constexpr auto Glance = 600ms;

bool AwaitsACard(const LocalPlayerController& seat) {
  return seat.ChoiceAwaits() == LocalPlayerController::Awaited::Card;
}

// Throws instead of returning false, so a stalled game ends the test with the name of what it was
// waiting for.
void Await(Journey& journey, const std::function<bool()>& condition, const char* what) {
  if (!journey.AdvanceUntil(condition, 10min)) throw std::runtime_error(std::string("Waited in vain for ") + what);
}

}  // namespace

void PickRank(Journey& journey, int rank) {
  const auto* seat = qobject_cast<LocalPlayerController*>(journey.WaitFor(u"OwnSeat"_s));
  Await(journey, [seat] { return seat->ChoiceAwaits() != LocalPlayerController::Awaited::Nothing; }, "the local turn");
  journey.Advance(Glance);
  for (gofish::HandCardView* card : seat->Deck().Cards()) {
    if (card->CardData().Rank != rank) continue;
    journey.Tap(card, CardCorner);
    // Stops at the first card of the rank, since one tap names the rank for the whole ask.
    return journey.Advance(200ms);
  }
  throw std::runtime_error("The hand shows no card of rank " + std::to_string(rank));
}

void TapSeat(Journey& journey, int seat) {
  journey.Tap(journey.Find<gofish::UIManager>()->SeatOf(seat));
  journey.Advance(100ms);
}

void DrawByTap(Journey& journey) {
  const auto& pile = journey.Get<gofish::DeckCardsView>();
  Await(journey, [&] { return pile.Open() && pile.DoesHaveAnyCard(); }, "the pile to open");
  journey.Tap(journey.Find(u"PondCard"_s));
}

void PlayGoFishByTaps(Journey& journey) {
  const standin::Rooms& rooms = journey.Server().Rooms();
  const auto* seat = qobject_cast<LocalPlayerController*>(journey.WaitFor(u"OwnSeat"_s));
  const auto& pile = journey.Get<gofish::DeckCardsView>();
  // The server can be waiting for the person before the scene accepts a card, so a tap is due only
  // when both agree.
  const auto mayAsk = [&] { return rooms.AwaitsPerson() && AwaitsACard(*seat); };
  // A fixed seed makes the same choices from the same game states on every run.
  standin::Dice dice(1);

  while (!rooms.Game().IsFinished()) {
    Await(journey, [&] { return mayAsk() || pile.Open() || rooms.Game().IsFinished(); }, "a move");
    // When the wait ended because the game finished, neither branch need apply and the loop
    // condition ends the play.
    if (pile.Open()) {
      DrawByTap(journey);
      journey.Advance(Glance);
    } else if (mayAsk()) {
      const auto ask = standin::ChooseAsk(rooms.GoFish(), dice);
      PickRank(journey, ask.Rank);
      TapSeat(journey, ask.Target);
    }
  }
  journey.WaitFor(u"EndGameDialog"_s);
}

}  // namespace zelmora::test
