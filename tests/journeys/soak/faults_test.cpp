/*
 * Plays a whole match with random moves while random faults strike the line or restart the game,
 * then checks that the player is back in the menu with the server's balances. The seed picks the
 * game and drives the random choices. Each turn of the loop may deal a fault, tries one move and
 * lets 700 ms pass, until the server says that the match is over. Moves are chosen from the
 * server's state or the table's, and as the two can differ under faults, a move that comes to
 * nothing is simply tried again next turn.
 */
#include <array>
#include <iostream>

#include "gofish/sequencer/ui_manager.h"
#include "session/wallet/wallet.h"
#include "soak_journey.h"
#include "standin/matchmaking/match_ledger.h"
#include "support/journey/go_fish_steps.h"
#include "support/journey/hokm_steps.h"
#include "ui/dialogs/dialog.h"

namespace zelmora::test {
namespace {

using core::Scenes;

/// One match, of Go Fish for an even seed and of Hokm for an odd one, over a line on which everything goes wrong.
class Faults : public SoakJourney {
 protected:
  static constexpr int HokmRoom = 1;
  static constexpr auto Glance = 700ms;

  bool PlaysHokm() const { return GetParam() % 2 == 1; }
  bool IsAtTheTable() const { return IsIn(Scenes::Game) || IsIn(Scenes::GoFish); }

  void DealAFault() {
    using standin::PacketFault;
    // Seven of the eight outcomes always deal a fault; the last one mostly does nothing. With one
    // turn in 12 dealing at all, Hokm restarts about once in 12 * 8 * 3 = 288 turns and Go Fish
    // once in 2304.
    switch (Below(8)) {
      case 0:
        return Rooms().Cut();
      case 1:
        return Rooms().SpoilNextPacket(PacketFault::Drop);
      case 2:
        return Rooms().SpoilNextPacket(PacketFault::Repeat);
      case 3:
        return Rooms().SpoilNextPacket(PacketFault::SwapWithNext);
      case 4:
        return Rooms().LoseNextClientPacket();
      case 5:
        return Rooms().SpoilNextHash();
      case 6:
        OneIn(2) ? Rooms().GoSilent() : Rooms().GoOffline();
        // The line stays down for 1 to 8 s and is then restored in the same call, so no outage
        // outlasts its fault.
        Advance(1s * (1 + Below(8)));
        return Rooms().Restore();
      default:
        // A restart ends a Go Fish match, which has no rejoin, so it comes seldom enough for most to reach their end.
        if (!OneIn(PlaysHokm() ? 3 : 24)) return;
        OneIn(2) ? Kill() : Quit();
        WasRestarted = true;
        return Start();
    }
  }

  /// Tries the awaited move once. The table may be behind the server, so it may come to nothing.
  void TryAMove() {
    if (!IsAtTheTable()) {
      // Away from the table the match can only go on through the offer to rejoin, or once a dialog
      // in the way is closed.
      TapFirstOf({u"RecoverRoom/Yes", u"CloseMark"});
    } else if (Rooms().AwaitsPerson()) {
      PlaysHokm() ? TryAHokmMove() : TryAGoFishMove();
    }
  }

  int Balance(session::CurrencyType type) { return Get<session::Wallet>().Balance(type); }

  // Lifts the final check that a move of the player's reached the server.
  bool WasRestarted = false;

 private:
  void TryAHokmMove() {
    if (Rooms().Hokm().Now == standin::HokmState::Phase::CallingTrump) {
      // Takes the suit of a card in the player's own hand, so the trump called is one that the
      // player holds.
      const int suit = AnyOf(Rooms().Hokm().Hands.at(Rooms().PersonSeat())).Suit;
      TapFirstOf({Format(u"TrumpSelectDialog/Trump{0}", suit)});
    } else if (const std::string card = NameOf(AnyOf(Rooms().Hokm().LegalCards())); Holds(card)) {
      TapCard(*this, card);
      // Tapped again only while the hand still shows the card, as the first tap may already have
      // played it.
      if (Holds(card)) TapCard(*this, card);
    }
  }

  // Asks for the table first, since a fault may have taken the game out of the scene whose hand is
  // read.
  bool Holds(const std::string& card) { return IsAtTheTable() && ShownHand(*this).find(card) != std::string::npos; }

  void TryAGoFishMove() {
    // An open pond comes before anything else: the turn goes to drawing a card.
    if (Get<gofish::DeckCardsView>().Open()) {
      TapFirstOf({u"PondCard"});
      return;
    }
    const auto* seat = qobject_cast<gofish::LocalPlayerController*>(Find(u"OwnSeat"_s));
    if (!seat || seat->Deck().Cards().empty()) return;
    // A request takes two turns of the loop, first a card and then the seat to ask. A number
    // without a seat to tap makes no move this time.
    if (seat->ChoiceAwaits() == gofish::LocalPlayerController::Awaited::Card) {
      Tap(AnyOf(seat->Deck().Cards()), {0.12, 0.16});
    } else if (auto* other = Find<gofish::UIManager>()->SeatOf(Below(standin::SeatCount))) {
      Tap(other);
    }
  }
};

TEST_P(Faults, AMatchEndsInTheMenuWithTheServersBalances) {
  // Zero or less leaves the script's own match length in place.
  if (const int hands = RoundSetting("SOAK_LENGTH", 1); hands > 0) {
    Rooms().Script().HandPerMatch = hands;
    Rooms().Script().SetsPerMatch = hands;
  }
  PostponeDailyReward(*this);
  EnterRoom(*this, PlaysHokm() ? HokmRoom : GoFishRoom);

  // Measured on the journey's clock. Each turn advances it by at least 700 ms, so a stuck match
  // fails after at most some 15,400 turns.
  const Duration limit = Time.Elapsed() + 3h;
  while (!Rooms().Game().IsFinished()) {
    ASSERT_LT(Time.Elapsed(), limit) << "The match never ended.";
    if (IsAtTheTable() && OneIn(12)) DealAFault();
    TryAMove();
    Advance(Glance);
  }
  ASSERT_TRUE(AdvanceUntil([&] { return !IsAtTheTable() || Find<ui::Dialog>(); }, 2min))
      << "The table outlived its match. The screen reads:\n"
      << TextOf().toStdString();
  EXPECT_EQ(Server().Log().Count("matchmaking/request"), 1) << "A second search costs a second fee.";
  const auto fees = Server().Results().FeesOf(Player().Id);
  EXPECT_EQ(fees.Taken.size(), 1) << "The match took more than one fee.";
  // One fee was taken, so either no refund or a single one passes.
  EXPECT_LE(fees.Refunded.size(), fees.Taken.size());
  if (!WasRestarted) {
    EXPECT_FALSE(Rooms().Received(PlaysHokm() ? "PlayCardCmd" : "RequestCardCmd").empty()) << "No tap made a move.";
  }
  // The long round's script reports this line beside each seed.
  std::cout << "Played " << (PlaysHokm() ? "Hokm" : "Go Fish") << (WasRestarted ? ", restarted" : "")
            << (Rooms().Sent("EndGameCmd").empty() ? ", without its end" : ", to its end") << '\n';
  FindTheWayHome();

  // Gives the wallet time to catch up with the server. The outcome differs by seed, so the
  // balances are compared with the account and not with fixed numbers.
  Advance(5s);
  EXPECT_EQ(Balance(session::CurrencyType::Coin), Player().Coins);
  EXPECT_EQ(Balance(session::CurrencyType::Chip), Player().Chips);
  EXPECT_EQ(Balance(session::CurrencyType::Trophy), Player().Trophy);
}
INSTANTIATE_TEST_SUITE_P(Soak, Faults, testing::ValuesIn(Seeds(RoundSetting("SOAK_MATCHES", 2))),
                         SoakJourney::NameOfSeed);

}  // namespace
}  // namespace zelmora::test
