/*
 * Books what a match does to the accounts, from the entry fee to the prizes. `Begin` takes the fee
 * and keeps the lobby room under the user and the room; `Settle` or `Refund` takes that entry out
 * again, so a match is closed by whichever comes first. `Settle` pays prizes, trophies and level
 * prizes, and reports the account before and after. Other parts follow along through the
 * `OnProgress`, `OnSettled` and `OnHandWon` callbacks.
 */
#include "standin/matchmaking/match_ledger.h"

#include <algorithm>
#include <utility>

namespace zelmora::standin {

namespace {

constexpr int WinAmountMeta = 2;
constexpr int LoseAmountMeta = 3;

// Without its sign: a league lists its loss as a negative amount.
int LeagueAmount(const JsonValue& league, int metaType) {
  for (const auto& meta : league.at("lvl_meta").as_array()) {
    if (meta.at("Type") == metaType) return std::abs(std::stoi(AsText(meta.at("Amount"))));
  }
  return 0;
}

}  // namespace

MatchLedger::MatchLedger(World& world) : _world(world) {
  RouteTable(world.Routes, this).Get("user/checkSession/{int}", &MatchLedger::HasOpenMatch);
}

void MatchLedger::Begin(const RoomSetup& room, const JsonValue& lobbyRoom) {
  for (const auto& userId : room.Seats) {
    auto& user = _world.Accounts.Get(userId);
    if (user.IsBot()) continue;
    user.Coins -= AsInt(lobbyRoom.at("entry"));
    // The lobby room is stored by value, so a match is settled or refunded on the terms it began
    // with, even if the content changes meanwhile.
    _openMatches[userId][room.Id] = lobbyRoom;
    _fees[userId].Taken.push_back(room.Id);
  }
}

JsonObject MatchLedger::Settle(const RoomSetup& room, const MatchOutcome& outcome) {
  auto& user = _world.Accounts.Get(outcome.UserId);
  // A journey may open a room itself, past the matchmaker and its fee.
  auto open = _openMatches[user.Id].extract(room.Id);
  const auto& lobbyRoom = open ? open.mapped() : _world.Content.Room(room.LobbyRoomId);
  // A full copy, taken before any booking. The entry fee is already gone by then: with 1000 coins,
  // a fee of 100 and a prize of 180, `CoinsBefor` is 900 and `CoinsAfter` 1080.
  const Account before = user;
  // Whoever left has lost, even if the outcome says that the match was won.
  const bool won = outcome.Won && !outcome.Left;

  ++(won ? user.Wins : user.Loses);
  user.PlayTime += outcome.Played;
  if (outcome.Left) {
    ++user.Leaves;
  } else {
    user.Xp += AsInt(lobbyRoom.at(won ? "end_exp_winner" : "end_exp"));
  }
  if (won) PayPrizes(user, lobbyRoom);
  auto trophyData = BookTrophies(user, lobbyRoom, outcome);
  // The best count before this match, without the new one, because the trophy prizes below start
  // from it. With a best of 500, a fall to 450 and a win up to 520, the level at 500 isn't paid a
  // second time. The 520 enters `BestTrophy` at the next settlement.
  user.BestTrophy = std::max(before.BestTrophy, before.Trophy);
  AwardLevelPrizes(user, Ladder::Xp, before.Xp, user.Xp);
  AwardLevelPrizes(user, Ladder::Trophy, user.BestTrophy, user.Trophy);
  // Called before the result is put together, so changes it makes to the account show in the
  // "After" figures. Those made by `OnSettled` come too late for them.
  if (OnProgress) OnProgress(before, user);

  JsonObject result{{"UserId", user.Id},
                    {"MatchResult", won ? 1 : 0},
                    {"CoinsBefor", before.Coins},
                    {"CoinsAfter", user.Coins},
                    {"TrophyBefor", before.Trophy},
                    {"TrophyAfter", user.Trophy},
                    {"XpBefor", before.Xp},
                    {"XpAfter", user.Xp},
                    {"TotalWins", user.Wins},
                    {"ChipsBefore", before.Chips},
                    {"ChipsAfter", user.Chips},
                    {"TotalLoses", user.Loses},
                    {"TotalTimeBefor", before.PlayTime.count()},
                    {"TotalTimeAfter", user.PlayTime.count()},
                    {"UserNewLvlsAndPrizes", LevelsAndPrizes(user, _world.Content)},
                    {"EndGameTrophyData", std::move(trophyData)}};
  for (const auto& notify : OnSettled) notify(user, room, outcome);
  return result;
}

void MatchLedger::BookHand(const RoomSetup& room, const std::string& userId, int trump) {
  for (const auto& notify : OnHandWon) notify(_world.Accounts.Get(userId), room, trump);
}

void MatchLedger::Refund(const RoomSetup& room, const std::string& userId) {
  // Pays only while the entry is still there. A second refund, a settled match and a room that
  // took no fee all do nothing.
  if (const auto open = _openMatches[userId].extract(room.Id)) {
    _world.Accounts.Get(userId).Coins += AsInt(open.mapped().at("entry"));
    _fees[userId].Refunded.push_back(room.Id);
  }
}

// Looks the user up without adding an entry, and answers empty lists for one who never paid a fee.
MatchLedger::Fees MatchLedger::FeesOf(const std::string& userId) const {
  const auto fees = _fees.find(userId);
  return fees == _fees.end() ? Fees{} : fees->second;
}

JsonValue MatchLedger::HasOpenMatch(const Request& request) const {
  const auto matches = _openMatches.find(request.User().Id);
  return matches != _openMatches.end() && std::ranges::any_of(matches->second, [&request](const auto& match) {
           // The number in the path is compared with the lobby room's "id", not with the id of the
           // room being played.
           return match.second.at("id") == request.IntValue(0);
         });
}

void MatchLedger::PayPrizes(Account& user, const JsonValue& lobbyRoom) const {
  user.Coins += AsInt(lobbyRoom.at("prize"));
  // The cap is that of the level reached with this match's experience, which `Settle` adds first.
  const int chipCap = AsInt(_world.Content.LevelOf(Ladder::Xp, user.Xp).at("max_chip_cap"));
  const int chips = PrizeAmount(lobbyRoom.at("prize_meta"), ChipPrizeType);
  // The cap limits the prize but takes nothing away. With a cap of 100, 90 chips and a prize of 20
  // make 100, while someone who already has 120 keeps 120.
  user.Chips = std::max(user.Chips, std::min(user.Chips + chips, chipCap));
}

// Answers the `EndGameTrophyData`. Only a winner earns bonuses, and only where trophies are at stake.
JsonObject MatchLedger::BookTrophies(Account& user, const JsonValue& lobbyRoom, const MatchOutcome& outcome) const {
  const bool won = outcome.Won && !outcome.Left;
  const auto& league = _world.Content.LevelOf(Ladder::Trophy, user.Trophy);
  const int stake = AsInt(lobbyRoom.at("trophy_weight")) * LeagueAmount(league, won ? WinAmountMeta : LoseAmountMeta);
  // A loss takes no more than the user has: with a weight of 2, a league loss of 15 and 20
  // trophies, the stake is 30 and the base -20.
  const int base = won ? stake : -std::min(stake, user.Trophy);

  int total = base;
  JsonArray actions;
  for (const auto& action : _world.Content["TrophyActions"].as_array()) {
    const auto achieved = outcome.TrophyActions.find(AsInt(action.at("ActionType")));
    // A base of 0 or less rules out every bonus, which covers losses and rooms with no trophy
    // weight. An achieved action adds its value once, however high its number in the outcome.
    if (base <= 0 || achieved == outcome.TrophyActions.end() || achieved->second == 0) continue;
    actions.push_back(action);
    total += AsInt(action.at("TrophyValue"));
  }
  user.Trophy += total;
  return {{"DefaultTrophy", base},
          {"TrophyActions", std::move(actions)},
          {"FinalTrophyToAdd", total},
          {"MatchAbsoluteTrophy", stake},
          {"FinalTrophyWithoutScenarios", base}};
}

void MatchLedger::AwardLevelPrizes(Account& user, Ladder ladder, int before, int after) const {
  for (const auto& level : _world.Content.Levels(ladder)) {
    const int threshold = AsInt(level.at("from_amount"));
    // Awards each level whose threshold lies above `before` and not above `after`. Going from 90
    // to 210 pays the levels at 100 and 200 in one go, and a fall pays nothing.
    if (before < threshold && threshold <= after && !level.at("prize_meta").as_array().empty()) {
      user.AwardPrize(AsInt(level.at("type")), level.at("id"), level.at("prize_meta"), _world.Now());
    }
  }
}

}  // namespace zelmora::standin
