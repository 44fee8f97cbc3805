#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "standin/room/room_controls.h"
#include "standin/room/table.h"

namespace zelmora::standin {

/// One table and the sessions of the people at it. Play begins when all of them have come, or have had their time.
class GameRoom : private TableOutlet {
 public:
  GameRoom(platform::Clock& clock, Ledger& ledger, Violations& violations, RoomControls& controls, RoomSetup setup);
  ~GameRoom() override;

  /// Closes the connection with "REJECT" when the user has no seat here.
  void Join(const std::string& userId, std::unique_ptr<Connection> connection);
  /// Pauses the table while it is held or its single player is away.
  void UpdatePause();
  /// Sends any text as a command; no rule or cue sees it.
  void SendToPeople(const std::string& command);
  void ForEachSession(const std::function<void(PacketSession&)>& action);
  /// The person's client has started anew. Unless it can rejoin, the match counts as left, or before play the fee is
  /// refunded.
  void Abandon(const std::string& userId);

  Table& Game() const { return *_table; }
  std::optional<int> SeatOf(const std::string& userId) const;
  /// Finished long enough ago that nobody is still on the way to their result.
  bool HasExpired() const;

 private:
  class Guest;

  void Deliver(Audience audience, const std::string& command) override;
  boost::json::object Settle(const MatchOutcome& outcome) override;
  void BookHand(const std::string& userId, int trump) override { _ledger.BookHand(_table->Setup(), userId, trump); }
  bool IsPresent(int seat) const override;

  void StartWhenAllHaveCome();
  void StartWithThoseWhoCame();

  platform::Clock& _clock;
  Ledger& _ledger;
  Violations& _violations;
  RoomControls& _controls;
  std::unique_ptr<Table> _table;
  /// None for a bot.
  std::array<std::unique_ptr<Guest>, SeatCount> _guests;
  platform::Duration _lastResultAt;
  platform::Timer _patience;
};

}  // namespace zelmora::standin
