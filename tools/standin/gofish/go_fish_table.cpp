/*
 * Runs a match as a chain of delayed steps, each of which changes the state, tells the clients and
 * schedules the next step. A turn goes from `BeginTurn` through `Ask` and `Answer` to `Draw` when
 * the target has nothing and the pile still has cards. Each of these paths returns to
 * `CollectSetsAndPassTo`, which finishes the match or begins the next turn. Questions from clients
 * come in through `Receive` and join automatic ones in `Ask`. `_state.Turn` stays on the asker
 * until `BeginTurn` changes it.
 */
#include "standin/gofish/go_fish_table.h"

#include <algorithm>
#include <utility>

namespace zelmora::standin {
namespace {

constexpr int GoFishHandSize = 5;
constexpr int SetsInPack = 13;
constexpr std::chrono::milliseconds DefaultAskTime{5000};

}  // namespace

void GoFishTable::Begin() {
  Deal deal = NextDeal(GoFishHandSize);
  _state.Hands = std::move(deal.Hands);
  _state.Pile = std::move(deal.Pile);
  _state.Turn = ChooseFirstSeat();
  Send(Everyone, go_fish_wire::Start(_state));
  // A fresh deal can already hold four of a kind, so sets are collected before the first question.
  After(Pace().GoFishAfterStart, [this] { CollectSetsAndPassTo(_state.Turn); });
}

void GoFishTable::BeginTurn(int seat) {
  _state.Turn = seat;
  Send(Everyone, go_fish_wire::Command(
                     "ChangeTurnCmd", {{"CurrentPlayerIndex", seat}, {"GameStateHash", PublishedHash(_state.Hash())}}));
  // `FirstAbleFrom` chose this seat, so an empty hand means that the pile still has a card for
  // `Draw`.
  if (_state.Hands.at(seat).empty()) {
    // The client's choice is open, so a quick player can ask with the drawn card before the next turn.
    Excuse(seat);
    return After(Pace().GoFishAfterRefusal, [this] { Draw(std::nullopt); });
  }
  Await({.Seat = seat,
         .BotDelay = Pace().GoFishBotAsk,
         .Timeout = ConfiguredTime("PlayCardTimeoutMs", DefaultAskTime),
         .MakeAutomatically = [this] { Ask(ChooseAsk(_state, Chance())); }});
}

// The cards stay where they are until `Answer` runs after the pause; `ask` travels in the closure
// by value.
void GoFishTable::Ask(GoFishState::Ask ask) {
  Send(Everyone, go_fish_wire::Command("RequestCardCmd", {{"TargetIndex", ask.Target}, {"RequestedCardRank", ask.Rank}},
                                       _state.Turn));
  After(Pace().GoFishAfterAsk, [this, ask] { Answer(ask); });
}

void GoFishTable::Answer(GoFishState::Ask ask) {
  const int asker = _state.Turn;
  const Cards given = _state.Answer(ask);
  Send(Everyone, go_fish_wire::Command("RespondToCardRequestCmd", {{"RequesterIndex", asker},
                                                                   {"TargetIndex", ask.Target},
                                                                   {"IsGoFish", given.empty()},
                                                                   {"GivenCards", go_fish_wire::CardsOf(given)}}));
  // A hit keeps the turn with the asker, whose hand may now hold a full set.
  if (!given.empty()) return After(Pace().GoFishAfterHandOver, [this, asker] { CollectSetsAndPassTo(asker); });
  // Nothing is left to draw, so the turn passes on. `asker + 1` may be one past the last seat,
  // which `FirstAbleFrom` wraps.
  if (_state.Pile.empty()) return After(Pace().GoFishAfterRefusal, [this, asker] { CollectSetsAndPassTo(asker + 1); });
  After(Pace().GoFishAfterRefusal, [this, ask] { Draw(ask.Rank); });
}

void GoFishTable::Draw(std::optional<int> askedRank) {
  const Card card = _state.Draw();
  // Without an asked rank the comparison is false, so a draw for an empty hand never counts as
  // lucky.
  const bool lucky = card.Rank == askedRank;
  Send(Everyone, go_fish_wire::Command("DrawCardCmd", {{"PlayerIndex", _state.Turn},
                                                       {"Card", go_fish_wire::CardOf(card)},
                                                       {"IsRequestedCardDrawn", lucky}}));
  // If seat 1 asked for sevens, a drawn seven leaves the turn with seat 1 and any other card
  // passes it to seat 2. A seat that drew because its hand was empty keeps the turn too, and asks
  // with the new card.
  const int next = lucky || !askedRank ? _state.Turn : _state.Turn + 1;
  After(Pace().GoFishAfterDraw, [this, next] { CollectSetsAndPassTo(next); });
}

// Takes out one set for each call and then calls itself again after a pause, with `seat`
// unchanged. The end of the match is tested and a turn begun only once no hand holds a full set.
void GoFishTable::CollectSetsAndPassTo(int seat) {
  for (int owner = 0; owner < SeatCount; ++owner) {
    const auto rank = _state.FullSetOf(owner);
    if (!rank) continue;
    _state.Collect(owner, *rank);
    Send(Everyone,
         go_fish_wire::Command("CompleteSetCollectedCmd",
                               {{"PlayerIndex", owner}, {"CompletedRank", *rank}, {"Score", _state.Scores.at(owner)}}));
    Send(Everyone, go_fish_wire::Scores(_state));
    return After(Pace().GoFishAfterSet, [this, seat] { CollectSetsAndPassTo(seat); });
  }
  // A script that wants more than 13 sets would never be satisfied. This test must come before
  // `FirstAbleFrom`, which finds no seat once all the cards have been collected.
  if (_state.SetsCollected() >= std::min(Script().SetsPerMatch, SetsInPack)) return FinishMatch();
  BeginTurn(_state.FirstAbleFrom(seat));
}

void GoFishTable::FinishMatch() {
  Finish();
  const int best = std::ranges::max(_state.Scores);
  for (int seat = 0; seat < SeatCount; ++seat) {
    // Seats that departed get no result. A bot has nothing booked, so `End` fills its figures with
    // zeros.
    if (DepartureOf(seat)) continue;
    const int score = _state.Scores.at(seat);
    const auto booked = IsPerson(seat) ? Settle(seat, {.Won = score == best}) : boost::json::object{};
    Send(OnlySeat(seat), go_fish_wire::End(Setup().Seats.at(seat), seat, score == best, score, booked));
  }
}

void GoFishTable::Receive(int seat, const std::string& command) {
  // The type of the request picks the `Handle` overload. `Read` throws on a malformed command
  // before any handler runs.
  std::visit([&](auto request) { Handle(seat, request); }, go_fish_wire::Read(command, seat));
}

void GoFishTable::Handle(int seat, GoFishState::Ask ask) {
  // Also refuses a question that arrives during the pauses between steps, when no seat is awaited.
  if (AwaitedSeat() != seat || !IsPerson(seat)) return RefuseMove(seat, "it is not this seat's turn");
  if (!_state.IsLegal(ask)) return RefuseMove(seat, "a seat asks another seat, and for a rank that it holds");
  AcceptMove(seat);
  Ask(ask);
}

void GoFishTable::Handle(int seat, go_fish_wire::AskForSync) {
  if (DepartureOf(seat)) return Send(OnlySeat(seat), go_fish_wire::Command("KickCmd", {{"KickedPlayerIndex", seat}}));
  if (!HasStarted()) return;
  // A sync reopens the choice of the seat to move, even when that seat has already asked.
  if (seat == _state.Turn && !AwaitedSeat()) Excuse(seat);
  Send(OnlySeat(seat), go_fish_wire::Sync(_state, Setup().Seats, seat, TimeLeft()));
}

void GoFishTable::Handle(int seat, go_fish_wire::Leave) {
  Send(Everyone, go_fish_wire::Command("LeaveRespondCmd", {{"LeavedUserIndex", seat}}));
  Remove(seat, Departure::Left);
}

// A seat that left has had its answer from `Handle`, so only the others are told here. An inactive
// seat gets a message of its own, while any other removal is announced to everyone.
void GoFishTable::AnnounceDeparture(int seat, Departure reason) {
  if (reason == Departure::Inactive) {
    Send(OnlySeat(seat), go_fish_wire::Command("InactiveUserCmd", {{"KickedPlayerIndex", seat}, {"KickReason", 1}}));
  } else if (reason != Departure::Left) {
    Send(Everyone, go_fish_wire::Command("KickCmd", {{"KickedPlayerIndex", seat}}));
  }
  Send(~OnlySeat(seat),
       go_fish_wire::Command("UserDisconnectCmd",
                             {{"DcReason", reason == Departure::Left ? 1 : 0}, {"DcUserId", Setup().Seats.at(seat)}},
                             seat));
}

}  // namespace zelmora::standin
