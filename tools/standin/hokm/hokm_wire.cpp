/*
 * Translates between the Hokm state and the JSON text of the room commands, and keeps no state of
 * its own. Outgoing objects are nested from small builders, a sync holding teams, which hold
 * players, which hold cards, and `Command` puts the frame around them. Incoming text is matched by
 * name, checked against the expected members, bounded and narrowed to a `Request`. Ranks are one
 * lower on the wire than in `Card`, so both directions have to shift them.
 */
#include "standin/hokm/hokm_wire.h"

#include "standin/room/command_text.h"
#include "standin/wire/violations.h"

namespace zelmora::standin::hokm_wire {
namespace {

using boost::json::array;
using boost::json::object;

// Used for writing and for checking what comes in, so a change here alters both directions.
constexpr std::string_view CardClass = "Zelmora.Common.Hokm.Entities.HokmCardData";
constexpr std::string_view PhraseClass = "Zelmora.Common.Hokm.Commands.SenarioTagMessage";

/// By code; no command has code 4.
constexpr std::array<std::string_view, 20> CommandNames{
    "TrumpCallerCmd", "TrumpSelectCmd",  "PlayCardCmd",     "RoundResultCmd",    "",
    "InitCmd",        "SecondDealCmd",   "HandResultCmd",   "InitialDealCmd",    "EndGameCmd",
    "SyncCmd",        "ChatCmd",         "KickCmd",         "SenarioOptionsCmd", "SenarioActionCmd",
    "RequestSyncCmd", "RequestLeaveCmd", "LeaveRespondCmd", "UserDisconnectCmd", "ServerMessageCmd"};

constexpr CommandSet Commands{"Zelmora.Common.Hokm.Commands.", CommandNames, "Sender"};

/// Players go without type names and deals with them, so that a client meets both forms.
object PlayerOf(int seat, const HokmState& state, const UserIds& users) {
  array deck;
  for (const Card card : state.Hands.at(seat)) deck.push_back(object{{"Rank", card.Rank - 1}, {"Suit", card.Suit}});
  // The id alone decides the type: "bot-" at its start gives 1. A person's id must therefore not
  // begin that way.
  return {{"UserId", users.at(seat)},
          {"Address", Address(seat)},
          {"Type", users.at(seat).starts_with("bot-") ? 1 : 0},
          {"Deck", std::move(deck)},
          {"DeckCount", state.Hands.at(seat).size()}};
}

}  // namespace

std::string Address(int seat) {
  // The first number is the team and the second the place in it, matching `TeamsOf`: seat 2 is
  // "{1,0}", the first member of team 1. A seat outside 0 to 3 throws `std::out_of_range`.
  return std::array{"{0,0}", "{0,1}", "{1,0}", "{1,1}"}.at(seat);
}

std::string Command(std::string_view name, const object& members, std::string_view sender) {
  return serialize(Commands.Frame(name, members, JsonValue(sender)));
}

object CardOf(Card card) {
  // A card of rank 14 is written as 13, and `Read` turns 13 back into 14.
  return {{"$type", TypeText(CardClass)}, {"Rank", card.Rank - 1}, {"Suit", card.Suit}};
}

object DealOf(const std::array<Cards, SeatCount>& hands) {
  object deal{{"$type", TypeText("Zelmora.Common.Hokm.Entities.Deal")}};
  for (int seat = 0; seat < SeatCount; ++seat) {
    array cards;
    for (const Card card : hands.at(seat)) cards.push_back(CardOf(card));
    // A seat with no cards still gets its member, with an empty list.
    deal[Address(seat)] = TypedList(CardClass, std::move(cards));
  }
  return deal;
}

array TeamsOf(const HokmState& state, const UserIds& users) {
  array teams;
  // Seats are paired in order, so team 0 has seats 0 and 1, and team 1 has seats 2 and 3.
  for (const int team : {0, 1}) {
    teams.push_back(object{{"Index", team},
                           {"Tricks", state.Tricks.at(team)},
                           {"Score", state.Scores.at(team)},
                           {"Members", array{PlayerOf(2 * team, state, users), PlayerOf(2 * team + 1, state, users)}}});
  }
  return teams;
}

object PlayOf(HokmState::Play play, const HokmState& state, const UserIds& users) {
  // The player is built from `state` as it is now, so the deck lacks the played card only if the
  // caller has already taken it out of the hand.
  return {{"Key", CardOf(play.Played)}, {"Value", PlayerOf(play.Seat, state, users)}};
}

object SyncOf(const HokmState& state, const UserIds& users, std::optional<platform::UtcTime> due) {
  array played;
  for (const auto& play : state.Trick) played.push_back(PlayOf(play, state, users));
  // Without a due date the year 1 is written, the default of a .NET `DateTime`, so the member is
  // still a date. `GameState` is the bare number of the phase, which makes the order of `Phase`
  // part of the protocol.
  return {{"Teams", TeamsOf(state, users)},
          {"TurnIndex", state.Turn},
          {"TrumpCaller", Address(state.Hakem)},
          {"CurrentTrump", state.Trump},
          {"CurrentTimerDueDate", due ? DateText(*due) : "0001-01-01T00:00:00"},
          {"GameState", static_cast<int>(state.Now)},
          {"PlayedCard", std::move(played)}};
}

object PhraseOf(int tag, std::string_view key) {
  return {{"$type", TypeText(PhraseClass)}, {"Tag", tag}, {"MessageKey", key}};
}

Request Read(std::string_view text, int seat) {
  const std::string name = CommandNameOf(text);
  // Expects the seat's own address as the sender. The trump call below names another sender and
  // cannot use this.
  const auto read = [&](const object& shapes) { return Commands.Read(text, shapes, JsonValue(Address(seat))); };

  if (name == "TrumpSelectCmd") {
    // A client names the server as the sender of its trump call.
    const auto command = Commands.Read(text, {{"Trump", "int"}}, JsonValue(ServerAddress));
    // The upper bound includes the no-trump modes; whether the room has them is for the table to
    // decide.
    return CallTrump{BoundedMember(command, "Trump", Card::Hearts, HokmState::TakNaras)};
  }
  if (name == "PlayCardCmd") {
    const object shape{{"$type", TypeText(CardClass)}, {"Rank", "int"}, {"Suit", "int"}};
    const auto card = read({{"HokmCardData", shape}, {"PlayCardType", 0}}).at("HokmCardData");
    // The suit comes first in `Card`. Wire ranks 1 to 13 become 2 to 14.
    return PlayCard{{BoundedMember(card, "Suit", Card::Hearts, Card::Spades), BoundedMember(card, "Rank", 1, 13) + 1}};
  }
  if (name == "ChatCmd") {
    // Called for its check alone: the number is discarded, because the table relays the original
    // text.
    BoundedMember(read({{"HokmMessageType", "int"}, {"Message", "text"}}), "HokmMessageType", 0, 1);
    return Say{};
  }
  if (name == "SenarioActionCmd") {
    const object shape{{"$type", TypeText(PhraseClass)}, {"Tag", "int"}, {"MessageKey", "text"}};
    // The bounds are the five values of `PhraseMood`.
    BoundedMember(read({{"SenarioType", 0}, {"Message", shape}}).at("Message"), "Tag", 0, 4);
    return Say{};
  }
  if (name == "RequestSyncCmd") {
    // The shape accepts any value here, so the next line has to test for a boolean before
    // `get_bool` is used.
    const auto recovery = read({{"IsRoomRecovery", "any"}}).at("IsRoomRecovery");
    if (!recovery.is_bool()) throw ProtocolViolation("IsRoomRecovery is neither true nor false");
    return AskForSync{recovery.get_bool()};
  }
  if (name == "RequestLeaveCmd") {
    read({});
    return Leave{};
  }
  // Names that the server sends, such as "SyncCmd", end up here as well.
  throw ProtocolViolation("not a command that a Hokm client sends");
}

}  // namespace zelmora::standin::hokm_wire
