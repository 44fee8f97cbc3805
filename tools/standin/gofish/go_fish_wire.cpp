/*
 * Translates between the Go Fish state and the JSON text that clients exchange with the room. The
 * builders for whole messages gather their members from the state or the booked result and pass
 * them to `Command`, which frames and serializes them. `Read` goes the other way and yields a
 * typed request for the table to act on. Both directions share `Commands`, so they agree on names
 * and codes, and nothing is kept between calls.
 */
#include "standin/gofish/go_fish_wire.h"

#include "standin/room/command_text.h"
#include "standin/wire/violations.h"

namespace zelmora::standin::go_fish_wire {
namespace {

using boost::json::array;
using boost::json::object;

constexpr std::string_view CardClass = "Zelmora.Common.GoFish.Entities.GoFishCardData";

/// By code.
constexpr std::array<std::string_view, 15> CommandNames{"StartGameCmd",      "ChangeTurnCmd",
                                                        "RequestCardCmd",    "RespondToCardRequestCmd",
                                                        "DrawCardCmd",       "CompleteSetCollectedCmd",
                                                        "UpdateScoresCmd",   "EndGameCmd",
                                                        "RequestSyncCmd",    "SyncCmd",
                                                        "UserDisconnectCmd", "LeaveRespondCmd",
                                                        "LeaveRequestCmd",   "KickCmd",
                                                        "InactiveUserCmd"};

// The position of a name gives its code, so inserting or moving a name changes the codes of
// others.
constexpr CommandSet Commands{"Zelmora.Common.GoFish.Commands.", CommandNames, "SenderIndex"};

boost::json::value LevelId(const object& booked, std::string_view level) {
  // With an error code, `find_pointer` answers null for a missing path instead of throwing. An
  // empty `booked` therefore gives level 0.
  boost::json::error_code missing;
  // The lookup is a member of `value`, not of `object`, hence the copy. `id` points into it, so
  // the level is returned by value.
  const boost::json::value result = booked;
  const auto* id = result.find_pointer("/UserNewLvlsAndPrizes/" + std::string(level) + "/LevelId", missing);
  return id ? *id : boost::json::value(0);
}

}  // namespace

std::string Command(std::string_view name, const object& members, int sender) {
  return serialize(Commands.Frame(name, members, sender));
}

object CardOf(Card card) {
  return {{"$type", TypeText(CardClass)}, {"Rank", card.Rank}, {"Suit", card.Suit}};
}

object CardsOf(const Cards& cards) {
  array values;
  for (const Card card : cards) values.push_back(CardOf(card));
  return TypedList(CardClass, std::move(values));
}

// Must be built after the deal, since `DeckCount` is what remains in the pile. The cards of the
// pile are not sent, only their number.
std::string Start(const GoFishState& state) {
  array players;
  for (int seat = 0; seat < SeatCount; ++seat) {
    players.push_back(object{{"Hand", CardsOf(state.Hands.at(seat))}, {"PlayerIndex", seat}});
  }
  return Command("StartGameCmd", {{"PlayersInitData", std::move(players)}, {"DeckCount", state.Pile.size()}});
}

std::string Scores(const GoFishState& state) {
  object scores{{"$type", TypeText("Zelmora.Common.GoFish.Entities.Scores")}};
  // The scores are members named by seat, such as "0" and "1", beside the type, and not an array.
  for (int seat = 0; seat < SeatCount; ++seat) scores[std::to_string(seat)] = state.Scores.at(seat);
  return Command("UpdateScoresCmd", {{"Scores", std::move(scores)}});
}

std::string Sync(const GoFishState& state, const std::array<std::string, SeatCount>& users, int requester,
                 std::optional<std::chrono::milliseconds> timeLeft) {
  array players;
  for (int seat = 0; seat < SeatCount; ++seat) {
    players.push_back(object{{"UserId", users.at(seat)},
                             {"Score", state.Scores.at(seat)},
                             {"Index", seat},
                             {"Hand", CardsOf(state.Hands.at(seat))}});
  }
  // Stays null when there is no time left to report; otherwise the interval is in milliseconds, so
  // 3.2 seconds become 3200.0.
  boost::json::value timer;
  if (timeLeft) timer = object{{"Enabled", true}, {"Interval", static_cast<double>(timeLeft->count())}};
  return Command("SyncCmd", {{"PlayerTurnIndex", state.Turn},
                             {"PlayersData", std::move(players)},
                             {"DeckCount", state.Pile.size()},
                             {"RequesterIndex", requester},
                             {"PlayerTimeoutTimer", std::move(timer)}});
}

std::string End(const std::string& userId, int seat, bool won, int score, const object& booked) {
  // Each pair holds the name in the result and then the name in `booked`. The two differ in
  // places, as in `CoinsBefore` and `CoinsBefor`, and a changed spelling on the right would
  // quietly turn the figure into 0.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 10> Figures{{
      {"CoinsBefore", "CoinsBefor"},
      {"CoinsAfter", "CoinsAfter"},
      {"ChipsBefore", "ChipsBefore"},
      {"ChipsAfter", "ChipsAfter"},
      {"TrophyBefore", "TrophyBefor"},
      {"TrophyAfter", "TrophyAfter"},
      {"XpBefore", "XpBefor"},
      {"XpAfter", "XpAfter"},
      {"TotalWins", "TotalWins"},
      {"TotalLoses", "TotalLoses"},
  }};
  object result{{"UserId", userId}, {"Index", seat}, {"IsWin", won}, {"Score", score}};
  for (const auto& [name, bookedName] : Figures) {
    // A missing figure becomes 0, so the client gets every member even for a bot.
    const auto* figure = booked.if_contains(bookedName);
    result[name] = figure ? *figure : boost::json::value(0);
  }
  result["userXpLevelId"] = LevelId(booked, "UserNewXpLevel");
  result["userTrophyLevelId"] = LevelId(booked, "UserNewTrophyLevel");
  const auto* levels = booked.if_contains("UserNewLvlsAndPrizes");
  // Without booked levels the member is an empty object, not null.
  result["UserNewLevelsAndPrizes"] = levels ? *levels : boost::json::value(object{});
  return Command("EndGameCmd", {{"EndGameResult", std::move(result)}});
}

Request Read(std::string_view text, int seat) {
  const std::string name = CommandNameOf(text);
  if (name == "RequestCardCmd") {
    const auto command = Commands.Read(text, {{"TargetIndex", "int"}, {"RequestedCardRank", "int"}}, seat);
    // The limits only keep the numbers within the seats and ranks. Whether the target is another
    // seat and the asker holds the rank is for `IsLegal` to decide.
    return GoFishState::Ask{BoundedMember(command, "TargetIndex", 0, SeatCount - 1),
                            BoundedMember(command, "RequestedCardRank", Card::Two, Card::Ace)};
  }
  if (name != "RequestSyncCmd" && name != "LeaveRequestCmd") {
    throw ProtocolViolation("not a command that a Go Fish client sends");
  }
  // These two commands have no members of their own. The result is dropped because the call serves
  // only to reject text of the wrong form.
  Commands.Read(text, {}, seat);
  // Both branches are wrapped because a conditional expression needs one common type.
  return name == "RequestSyncCmd" ? Request(AskForSync{}) : Request(Leave{});
}

}  // namespace zelmora::standin::go_fish_wire
