/*
 * Runs a Hokm match as a chain of delayed steps: name the Hakem, deal five cards, settle the
 * trump, deal the other eight and play tricks until the hand is decided. `FinishHand` then starts
 * the next hand with `CrownHakem` or ends the match. Forced and automatic trump calls share
 * `CallTrump`, and automatic cards go through `Play`. `_config` is completed in `Begin`, before
 * anything reads a setting, and `_secondDeal` holds back the later cards while the trump is open.
 */
#include "standin/hokm/hokm_table.h"

#include <algorithm>
#include <utility>

#include "standin/hokm/hokm_bot.h"

namespace zelmora::standin {
namespace {

constexpr int HokmHandSize = 13;
constexpr int FirstDealSize = 5;

boost::json::object CompleteMatchConfig(const boost::json::object& given, const TableScript& script) {
  // Later sources win: these defaults, then the given members, then the script. The null entries
  // matter too, because they let `at` find a member that nobody has set.
  boost::json::object config{{"TrumpCallTimeoutMs", 15000},
                             {"PlayCardTimeoutMs", 15000},
                             {"TricksPerRound", 7},
                             {"HandPerMatch", 7},
                             {"ForceCardPackId", nullptr},
                             {"ForceSuit", nullptr},
                             {"IsLeaderboardActive", nullptr},
                             {"IsSerasNarasActive", nullptr},
                             {"rankMatchmaking", nullptr}};
  for (const auto& member : given) config[member.key()] = member.value();
  if (script.TricksPerRound) config["TricksPerRound"] = *script.TricksPerRound;
  if (script.HandPerMatch) config["HandPerMatch"] = *script.HandPerMatch;
  return config;
}

}  // namespace

void HokmTable::Begin() {
  _config = CompleteMatchConfig(Setup().MatchConfig, Script());
  _state.Hakem = ChooseFirstSeat();
  _state.Scores = Script().StartScores;
  boost::json::object addresses;
  for (int seat = 0; seat < SeatCount; ++seat) addresses[Setup().Seats.at(seat)] = hokm_wire::Address(seat);
  Send(Everyone, hokm_wire::Command("InitCmd", {{"Teams", hokm_wire::TeamsOf(_state, Setup().Seats)},
                                                {"UserIdAddressMap", std::move(addresses)},
                                                {"Config", _config}}));
  After(Pace().HokmAfterInit, [this] { CrownHakem(Pace().HokmAfterFirstHakem); });
}

void HokmTable::CrownHakem(Pause pause) {
  _state.Now = HokmState::Phase::FirstDeal;
  _state.Turn = _state.Hakem;
  // Phrases are offered at most once in a hand, so each new hand clears the flag.
  _phrasesOffered = false;
  Send(Everyone, hokm_wire::Command("TrumpCallerCmd", {{"Caller", hokm_wire::Address(_state.Hakem)}}));
  After(pause, [this] { DealFirstCards(); });
}

void HokmTable::DealFirstCards() {
  // All 13 cards are drawn now, but only the first five enter `_state.Hands`. The trump is thus
  // chosen from five cards, and the other eight wait in `_secondDeal`.
  const Deal deal = NextDeal(HokmHandSize);
  for (int seat = 0; seat < SeatCount; ++seat) {
    const Cards& cards = deal.Hands.at(seat);
    _state.Hands.at(seat).assign(cards.begin(), cards.begin() + FirstDealSize);
    _secondDeal.at(seat).assign(cards.begin() + FirstDealSize, cards.end());
  }
  _state.Now = HokmState::Phase::CallingTrump;
  Send(Everyone, hokm_wire::Command("InitialDealCmd", {{"InitialDeck", hokm_wire::DealOf(_state.Hands)}}));

  // A forced trump opens no choice for the Hakem, only the pause for the first deal.
  if (const auto forced = ForcedTrump()) return After(Pace().HokmFirstDeal, [this, forced] { CallTrump(*forced); });
  Await({.Seat = _state.Hakem,
         .LeadIn = Pace().HokmFirstDeal,
         .BotDelay = Pace().HokmBotCall,
         .Timeout = Pause(Setting("TrumpCallTimeoutMs")),
         .MakeAutomatically = [this] {
           // A trump in the script takes precedence over the bot's own choice.
           CallTrump(Script().Trump.value_or(ChooseTrump(_state.Hands.at(_state.Hakem), AllowsNoTrump())));
         }});
}

// The second deal follows at once: clients hold it back themselves, and no sync can show a hand of five to lead from.
void HokmTable::CallTrump(int trump) {
  _state.Trump = trump;
  _state.Now = HokmState::Phase::Playing;
  Send(Everyone, hokm_wire::Command("TrumpSelectCmd", {{"Trump", trump}}));
  for (int seat = 0; seat < SeatCount; ++seat) {
    // The cards are copied and not moved, because `_secondDeal` is still needed for the message
    // below.
    std::ranges::copy(_secondDeal.at(seat), std::back_inserter(_state.Hands.at(seat)));
  }
  Send(Everyone, hokm_wire::Command("SecondDealCmd", {{"Cards", hokm_wire::DealOf(_secondDeal)}}));
  AwaitCard(Pace().HokmSecondDeal);
}

void HokmTable::AwaitCard(Pause leadIn) {
  Await({.Seat = _state.Turn,
         .LeadIn = leadIn,
         .BotDelay = Pace().HokmBotPlay,
         .Timeout = Pause(Setting("PlayCardTimeoutMs")),
         .MakeAutomatically = [this] { Play(ChooseCard(_state)); }});
}

void HokmTable::Play(Card card) {
  // `PlayCard` advances `Turn`, so the seat is noted first to name the sender.
  const int seat = _state.Turn;
  _state.PlayCard(card);
  Send(Everyone, hokm_wire::Command("PlayCardCmd", {{"HokmCardData", hokm_wire::CardOf(card)}, {"PlayCardType", 0}},
                                    hokm_wire::Address(seat)));
  if (_state.Trick.size() < SeatCount) return AwaitCard();
  After(Pace().HokmAfterFourthCard, [this] { FinishTrick(); });
}

void HokmTable::FinishTrick() {
  // `TakeTrick` empties the trick, so the suit led must be read before it.
  const int lead = _state.Trick.front().Played.Suit;
  const auto winner = _state.TakeTrick();
  Send(Everyone, hokm_wire::Command("RoundResultCmd", {{"Winner", hokm_wire::PlayOf(winner, _state, Setup().Seats)},
                                                       {"GameStateHash", PublishedHash(_state.Hash())}}));
  const int team = HokmState::TeamOf(winner.Seat);
  // With 7 tricks to win, the hand can end while cards remain. The empty hand ends it when the
  // setting is higher than either team reached.
  if (_state.Tricks.at(team) >= Setting("TricksPerRound") || _state.Hands.at(winner.Seat).empty()) {
    return After(Pace().HokmAfterLastTrick, [this] { FinishHand(_state.Tricks[1] > _state.Tricks[0] ? 1 : 0); });
  }

  AwaitCard();
  SendOwedSyncs();
  // Only a trick won with another suit than the one led, that is by a trump, leads to an offer.
  // `std::exchange` stands last so that the flag is set only when the other conditions let an
  // offer through.
  if (winner.Played.Suit == lead || Setup().SinglePlayer || std::exchange(_phrasesOffered, true)) return;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (IsPerson(seat)) OfferPhrases(seat, winner.Seat);
  }
}

void HokmTable::FinishHand(int team) {
  // Scoring clears the tricks and hands but leaves `Trump` alone, so the booking below can still
  // read it.
  const int status = static_cast<int>(_state.ScoreHand(team));
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (IsPerson(seat) && HokmState::TeamOf(seat) == team) BookHand(seat, _state.Trump);
  }
  // The two kinds of Cot have the same codes as trophy actions.
  if (status != 0) ++_achieved.at(team).TrophyActions[status];
  const int score = _state.Scores.at(team);
  Send(Everyone,
       hokm_wire::Command("HandResultCmd", {{"WinnerTeamIndex", team}, {"WinStatus", status}, {"NewScore", score}}));
  SendOwedSyncs();
  // The score includes any start score from the script, so a match can need fewer hands than
  // `HandPerMatch` suggests.
  if (score >= Setting("HandPerMatch")) return After(Pace().HokmAfterLastHand, [this, team] { FinishMatch(team); });
  After(Pace().HokmAfterHand, [this] { CrownHakem(Pace().HokmAfterHakem); });
}

void HokmTable::FinishMatch(int team) {
  Finish();
  // Must be set before the loop, which hands `_achieved` to `Settle` for both teams.
  _achieved.at(team).Won = true;
  boost::json::array results;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (IsPerson(seat)) results.push_back(Settle(seat, _achieved.at(HokmState::TeamOf(seat))));
  }
  // Only full minutes count: 9 minutes and 59 seconds give 9.
  const auto minutes = std::chrono::floor<std::chrono::minutes>(TimePlayed());
  Send(Everyone, hokm_wire::Command("EndGameCmd", {{"WinnerTeamIndex", team},
                                                   {"EndUsersResult", std::move(results)},
                                                   {"TotalPlayedMinuts", minutes.count()}}));
}

int HokmTable::Setting(std::string_view member) const {
  // The member must hold a number; a null makes the conversion throw.
  return _config.at(member).to_number<int>();
}

bool HokmTable::AllowsNoTrump() const {
  // Anything but a boolean, including the null default, means no.
  const auto* allowed = _config.at("IsSerasNarasActive").if_bool();
  return allowed && *allowed;
}

std::optional<int> HokmTable::ForcedTrump() const {
  const auto* forced = _config.at("ForceSuit").if_object();
  // Without a forced suit the trump is 0, which lies below the suit codes and so yields no value.
  // A forced no-trump mode is accepted without asking `AllowsNoTrump`.
  const int trump = forced ? forced->at("Suit").to_number<int>() : 0;
  return trump >= Card::Hearts && trump <= HokmState::TakNaras ? std::optional(trump) : std::nullopt;
}

}  // namespace zelmora::standin
