#include "standin/hokm/hokm_wire.h"

#include <algorithm>
#include <stdexcept>

#include <QDateTime>

#include "standin/room/command_text.h"
#include "standin/wire/violations.h"

namespace zelmora::standin::hokm_wire {
namespace {

using boost::json::array;
using boost::json::object;

constexpr std::string_view CardClass = "Zelmora.Common.Hokm.Entities.HokmCardData";

/// By code; no command has code 4.
constexpr std::array<std::string_view, 20> CommandNames{
    "TrumpCallerCmd", "TrumpSelectCmd",  "PlayCardCmd",     "RoundResultCmd",    "",
    "InitCmd",        "SecondDealCmd",   "HandResultCmd",   "InitialDealCmd",    "EndGameCmd",
    "SyncCmd",        "ChatCmd",         "KickCmd",         "SenarioOptionsCmd", "SenarioActionCmd",
    "RequestSyncCmd", "RequestLeaveCmd", "LeaveRespondCmd", "UserDisconnectCmd", "ServerMessageCmd"};

std::string ClassOf(std::string_view name) {
  return std::string("Zelmora.Common.Hokm.Commands.").append(name);
}

std::int64_t CodeOf(std::string_view name) {
  const auto found = std::ranges::find(CommandNames, name);
  if (found == CommandNames.end()) throw std::invalid_argument("no such Hokm command: " + std::string(name));
  return found - CommandNames.begin();
}

/// Players go without type names and deals with them, so that a client meets both forms.
object PlayerOf(int seat, const HokmState& state, const UserIds& users) {
  array deck;
  for (const Card card : state.Hands.at(seat)) deck.push_back(object{{"Rank", card.Rank - 1}, {"Suit", card.Suit}});
  return {{"UserId", users.at(seat)},
          {"Address", Address(seat)},
          {"Type", users.at(seat).starts_with("bot-") ? 1 : 0},
          {"Deck", std::move(deck)},
          {"DeckCount", state.Hands.at(seat).size()}};
}

std::string DueText(std::optional<platform::UtcTime> due) {
  if (!due) return "0001-01-01T00:00:00";
  const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(due->time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
}

}  // namespace

std::string Address(int seat) {
  return std::array{"{0,0}", "{0,1}", "{1,0}", "{1,1}"}.at(seat);
}

std::string Command(std::string_view name, const object& members, std::string_view sender) {
  return CommandText(ClassOf(name), members, {{"Type", CodeOf(name)}, {"Sender", sender}});
}

object CardOf(Card card) {
  return {{"$type", TypeText(CardClass)}, {"Rank", card.Rank - 1}, {"Suit", card.Suit}};
}

object DealOf(const std::array<Cards, SeatCount>& hands) {
  object deal{{"$type", TypeText("Zelmora.Common.Hokm.Entities.Deal")}};
  for (int seat = 0; seat < SeatCount; ++seat) {
    array cards;
    for (const Card card : hands.at(seat)) cards.push_back(CardOf(card));
    deal[Address(seat)] = TypedList(CardClass, std::move(cards));
  }
  return deal;
}

array TeamsOf(const HokmState& state, const UserIds& users) {
  array teams;
  for (const int team : {0, 1}) {
    teams.push_back(object{{"Index", team},
                           {"Tricks", state.Tricks.at(team)},
                           {"Score", state.Scores.at(team)},
                           {"Members", array{PlayerOf(2 * team, state, users), PlayerOf(2 * team + 1, state, users)}}});
  }
  return teams;
}

object PlayOf(HokmState::Play play, const HokmState& state, const UserIds& users) {
  return {{"Key", CardOf(play.Played)}, {"Value", PlayerOf(play.Seat, state, users)}};
}

object SyncOf(const HokmState& state, const UserIds& users, std::optional<platform::UtcTime> due) {
  array played;
  for (const auto& play : state.Trick) played.push_back(PlayOf(play, state, users));
  return {{"Teams", TeamsOf(state, users)},      {"TurnIndex", state.Turn},
          {"TrumpCaller", Address(state.Hakem)}, {"CurrentTrump", state.Trump},
          {"CurrentTimerDueDate", DueText(due)}, {"GameState", static_cast<int>(state.Now)},
          {"PlayedCard", std::move(played)}};
}

object PhraseOf(int tag, std::string_view key) {
  return {{"$type", TypeText(ClassOf("SenarioTagMessage"))}, {"Tag", tag}, {"MessageKey", key}};
}

Request Read(std::string_view text, int seat) {
  const auto value = ParseCommand(text);
  const std::string name = CommandNameOf(text);
  const auto read = [&](std::initializer_list<std::string_view> members) {
    const CommandReader command(value, ClassOf(name), members);
    command.Expect("Type", CodeOf(name));
    // A client names the server as the sender of its trump call.
    command.Expect("Sender",
                   boost::json::string(name == "TrumpSelectCmd" ? std::string(ServerAddress) : Address(seat)));
    return command;
  };

  if (name == "TrumpSelectCmd") {
    return CallTrump{read({"Trump", "Type", "Sender"}).Number("Trump", Card::Hearts, HokmState::TakNaras)};
  }
  if (name == "PlayCardCmd") {
    const auto command = read({"HokmCardData", "PlayCardType", "Type", "Sender"});
    command.Expect("PlayCardType", 0);
    const CommandReader card(command.Member("HokmCardData"), CardClass, {"Rank", "Suit"});
    return PlayCard{{card.Number("Suit", Card::Hearts, Card::Spades), card.Number("Rank", 1, 13) + 1}};
  }
  if (name == "ChatCmd") {
    const auto command = read({"HokmMessageType", "Message", "Type", "Sender"});
    command.Number("HokmMessageType", 0, 1);
    command.Text("Message");
    return Say{};
  }
  if (name == "SenarioActionCmd") {
    const auto command = read({"SenarioType", "Message", "Type", "Sender"});
    command.Expect("SenarioType", 0);
    const CommandReader phrase(command.Member("Message"), ClassOf("SenarioTagMessage"), {"Tag", "MessageKey"});
    phrase.Number("Tag", 0, 4);
    phrase.Text("MessageKey");
    return Say{};
  }
  if (name == "RequestSyncCmd") return AskForSync{read({"IsRoomRecovery", "Type", "Sender"}).Flag("IsRoomRecovery")};
  if (name == "RequestLeaveCmd") {
    read({"Type", "Sender"});
    return Leave{};
  }
  throw ProtocolViolation("not a command that a Hokm client sends");
}

}  // namespace zelmora::standin::hokm_wire
