/*
 * Fixes the seat and the deal on the scripted server before anyone enters a room, and then drives
 * the client to a known point of play. A test that wants another seat sets it again before
 * entering, and the later call replaces the earlier deal. The accessors read the server's side or
 * the client's, so that a test can compare the two.
 */
#pragma once

#include "core/prefs/prefs.h"
#include "hokm/match/controller/game_manager.h"
#include "hokm/table/seats/player_controller.h"
#include "platform/scene/stage.h"
#include "standin/hokm/hokm_wire.h"
#include "standin/matchmaking/matchmaker.h"
#include "standin/room/rooms.h"
#include "support/journey/hokm_steps.h"
#include "support/journey/menu_steps.h"

namespace zelmora::test {

/// A Hokm match in which the player sits at {1,0}, is the first Hakem and is dealt every spade.
class MatchJourney : public Journey {
 protected:
  static constexpr int CasualRoom = 1;
  static constexpr int RankedRoom = 4;
  static constexpr int SinglePlayerRoom = 8;

  MatchJourney() { SeatPlayerAt(2); }

  // Moves the player and the winning hand together. Calling CrownWithEverySpade afterwards with
  // another seat moves just the hand, which makes the player lose.
  void SeatPlayerAt(int seat) {
    Server().Matchmaking().FirstSeat = seat;
    CrownWithEverySpade(seat);
  }

  void CrownWithEverySpade(int seat) {
    standin::Deal deal;
    deal.Hands.at(static_cast<std::size_t>(seat)) = standin::WholeSuit(standin::Card::Spades);
    Rooms().Script().FirstSeat = seat;
    Rooms().Script().Deals = {deal};
  }

  void SitDownUntilSeated(int roomId) {
    EnterRoom(*this, roomId);
    // Entering the room is not enough: the local seat gets its participant later.
    Until([&] { return LocalSeat().Participant().has_value(); });
  }

  /// Ends as the player is to lead the first trick.
  void SitDownAndLead(int roomId) {
    EnterRoom(*this, roomId);
    ChooseTrump(*this, standin::Card::Spades);
    WaitForTurn(*this);
  }

  void Until(const std::function<bool()>& condition) {
    // Throws because a fatal GoogleTest assertion would return from this helper alone and let the
    // test run on.
    if (!AdvanceUntil(condition))
      throw std::runtime_error("Waited in vain. The screen reads:\n" + TextOf().toStdString());
  }

  /// Lets the cards in flight land, with the server standing still.
  void ExpectTheServersTable() {
    // The release at the end also lifts a hold that the caller had set before.
    Rooms().Hold();
    Advance(1500ms);
    EXPECT_EQ(ShownTable(*this), ServerTable(*this));
    Rooms().Release();
  }

  void TapAndReturnToMenu(const QString& button) {
    Tap(button);
    WaitForScene(core::Scenes::MainMenu);
  }

  standin::Rooms& Rooms() { return Server().Rooms(); }
  int RoomValue(int roomId, std::string_view member) {
    return standin::AsInt(Server().Content().Room(roomId).at(member));
  }
  static const hokm::Logic& Model() { return HokmModel(); }
  hokm::PlayerController& LocalSeat() { return *Get<hokm::Seats>().front(); }
  int Balance(session::CurrencyType type) { return Get<session::Wallet>().Balance(type); }
  int Coins() { return Balance(session::CurrencyType::Coin); }
};

}  // namespace zelmora::test
