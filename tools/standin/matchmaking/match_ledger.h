#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "standin/room/room_host.h"
#include "standin/server/world.h"

namespace zelmora::standin {

/// Takes entry fees, pays prizes, and knows who still has a match to finish.
class MatchLedger final : public Ledger {
 public:
  explicit MatchLedger(World& world);

  /// Takes the fee of every person in the room. The terms are those of `lobbyRoom` as it is now.
  void Begin(const RoomSetup& room, const JsonValue& lobbyRoom);
  JsonObject Settle(const RoomSetup& room, const MatchOutcome& outcome) override;
  void BookHand(const RoomSetup& room, const std::string& userId, int trump) override;
  void Refund(const RoomSetup& room, const std::string& userId) override;

  /// The rooms whose entry fee a person has paid, and those whose fee came back, in order.
  struct Fees {
    std::vector<std::string> Taken;
    std::vector<std::string> Refunded;
  };
  Fees FeesOf(const std::string& userId) const;

  /// Each is called after an outcome has been booked.
  std::vector<std::function<void(Account&, const RoomSetup&, const MatchOutcome&)>> OnSettled;
  /// Each is called for a hand that a person's team has won, with its trump code.
  std::vector<std::function<void(Account&, const RoomSetup&, int)>> OnHandWon;
  /// Sees the account as it was and as it is, before the match's result is written.
  std::function<void(const Account&, Account&)> OnProgress;

 private:
  JsonValue HasOpenMatch(const Request& request) const;
  void PayPrizes(Account& user, const JsonValue& lobbyRoom) const;
  JsonObject BookTrophies(Account& user, const JsonValue& lobbyRoom, const MatchOutcome& outcome) const;
  void AwardLevelPrizes(Account& user, Ladder ladder, int before, int after) const;

  World& _world;
  /// The lobby room of each unfinished match, by user id and then by room id.
  std::map<std::string, std::map<std::string, JsonValue>> _openMatches;
  std::map<std::string, Fees> _fees;
};

}  // namespace zelmora::standin
