/*
 * Converts commands to and from text through the shared typed-command functions, and supplies the
 * two rules that are specific to this game: how a received type name is matched and which contents
 * are acceptable.
 */
#include "gofish/commands/go_fish_command_serializer.h"

#include <algorithm>

#include "realtime/room/typed_command.h"

namespace zelmora::gofish {
namespace {

// A substring match, so a received name may carry more text around the full name.
bool Mentions(std::string_view received, std::string_view fullName) {
  return received.find(fullName) != std::string_view::npos;
}

bool IsCardCount(qint64 count) {
  return count >= 0 && count <= CardsInPack;
}

// An empty list passes, as an answer that hands over no cards needs.
bool AreCards(const CardList& cards) {
  return IsCardCount(std::ssize(cards)) && std::ranges::all_of(cards, &GoFishCardData::IsValid);
}

/// What each command needs of its own members.
struct ContentCheck {
  // Accepts 2 to 14; 0, the value of a rank that was never set, fails.
  bool operator()(const RequestCardCmd& cmd) const { return IsRank(cmd.RequestedCardRank); }
  bool operator()(const RespondToCardRequestCmd& cmd) const { return AreCards(cmd.GivenCards); }
  bool operator()(const DrawCardCmd& cmd) const { return cmd.Card.IsValid(); }
  bool operator()(const CompleteSetCollectedCmd& cmd) const { return IsRank(cmd.CompletedRank); }
  bool operator()(const EndGameCmd& cmd) const { return cmd.EndGameResult.has_value(); }

  bool operator()(const StartGameCmd& cmd) const {
    return IsCardCount(cmd.DeckCount) &&
           std::ranges::all_of(cmd.PlayersInitData, AreCards, &GoFishPlayerInitData::Hand);
  }

  bool operator()(const SyncCmd& cmd) const {
    return IsCardCount(cmd.DeckCount) && std::ranges::all_of(cmd.PlayersData, AreCards, &GoFishSyncPlayerData::Hand);
  }

  // Takes the classes without an overload above, such as `ChangeTurnCmd`. A new command with cards
  // or ranks needs its own overload, or its contents pass unchecked.
  bool operator()(const auto&) const { return true; }
};

}  // namespace

QString GoFishCommandSerializer::Write(const GoFishCommand& command) {
  return realtime::WriteTypedCommand(command);
}

GoFishCommand GoFishCommandSerializer::Read(const QString& text) {
  return realtime::ReadWellFormedCommand(std::type_identity<GoFishCommand>(), text, Mentions, ContentCheck());
}

}  // namespace zelmora::gofish
