#pragma once

#include "platform/tween/transform.h"
#include "standin/hokm/hokm_wire.h"
#include "standin/matchmaking/matchmaker.h"
#include "standin/room/rooms.h"
#include "support/journey/hokm_steps.h"
#include "support/journey/menu_steps.h"

namespace zelmora::test {

using standin::Card;
using standin::ParseCards;

/// A journey at the Hokm table. Unless told otherwise the player has seat 0, and seats 3, 1 and 2 follow in turn.
class HokmJourney : public Journey {
 protected:
  // A new account on a phone of its own: it wears the face that every account starts with, which no regular who may
  // join the table wears.
  HokmJourney() { PlayOnOwnPhone("00000000-0000-4000-8000-0000000000b0"); }

  static constexpr int CasualRoom = 1;
  static constexpr int NoTrumpRoom = 2;
  static constexpr int RankedRoom = 4;
  static constexpr int ForcedSuitRoom = 6;

  standin::Rooms& Rooms() { return Server().Rooms(); }
  std::string Shown() { return ShownTable(*this); }
  std::string Truth() { return ServerTable(*this); }

  void SitDown(int roomId = CasualRoom) {
    StartAtHome(*this);
    SitDownAt(*this, roomId);
  }

  /// Ends with everybody seated, no dialog open, and the room waiting.
  void SitDownAndHold() {
    Rooms().After("InitCmd", [this] { Rooms().Hold(); });
    SitDown();
    ASSERT_TRUE(AdvanceUntil([&] { return !Rooms().Sent("InitCmd").empty(); }));
    Advance(4s);
  }

  /// The bots call Diamonds, the seat on the player's right is the first Hakem, and every person, the player too, is
  /// moved for as a bot would be. Set before sitting down, for `HoldAtThePlayersTurn`.
  void LetTheTablePlay() {
    Rooms().Script().FirstSeat = 3;
    Rooms().Script().Trump = Card::Diamonds;
    Rooms().Script().Autoplay = true;
  }

  /// Ends with the trump called and shown, a trick begun and at rest on the felt, and the room waiting for the player's
  /// card.
  void HoldAtThePlayersTurn() {
    const auto awaitsThePlayer = [&] {
      if (!Rooms().HasRoom() || Rooms().Hokm().Trick.empty()) return false;
      const auto awaited = Rooms().Game().AwaitedSeat();
      return awaited && Rooms().Game().Setup().Seats.at(*awaited) == Player().Id;
    };
    ASSERT_TRUE(AdvanceUntil(awaitsThePlayer, 60s));
    Rooms().Hold();
    Advance(1500ms);
  }

  /// Lets time pass until the announced trump has settled in the score board's star and the Hakem is back in his
  /// seat, while the message that names the trump is still up.
  void WaitForTheTrumpOnTheScoreBoard() {
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown(u"ScoreBoard/Trump/TrumpSuit"_s); }));
    Advance(300ms);
    ASSERT_TRUE(IsShown(u"TrumpSelectDialog/Message"_s) || IsShown(u"WaitingForTrumpDialog/Message"_s));
  }

  /// As the Hakem goes back to his seat, the message that names the trump rises above the undealt pile, and stands
  /// there on every shape, as over the Hakem's own chooser.
  void ExpectTheMessageAboveThePile() {
    const auto gap = [this] {
      QQuickItem* message = Find(u"WaitingForTrumpDialog/Message"_s);
      if (!message) throw std::runtime_error("The message has gone.");
      return DrawnRect(Find(u"Pile"_s)).top() - DrawnRect(message->parentItem()).bottom();
    };
    ASSERT_TRUE(AdvanceUntil([&] { return gap() > 8; }, 1500ms));
    for (const auto& [size, name] : Shapes) {
      Resize(size);
      EXPECT_GT(gap(), 8) << size.width() << " x " << size.height();
    }
    Resize(Phone);
  }

  /// Lets time pass until the server has sent another command of that class.
  void WaitForCommand(const char* command) {
    const std::size_t before = Rooms().Sent(command).size();
    if (!AdvanceUntil([&] { return Rooms().Sent(command).size() > before; })) throw std::runtime_error(command);
  }
};

/// Plays a fixture's journeys once in each language.
template <class Fixture = HokmJourney>
class Bilingual : public Fixture, public testing::WithParamInterface<Tongue> {
 protected:
  Bilingual() { this->Speak(GetParam()); }
};

}  // namespace zelmora::test
