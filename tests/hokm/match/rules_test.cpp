/*
 * Tests the rules in ClientLogic directly: who wins a trick, which cards may be played, how the
 * crown and the scores move, and how cards are dealt. Further tests send commands over the bus,
 * where an incoming command passes a stage before and a stage after the model changes, while an
 * outgoing one leaves the model alone. The fixture opens a match first, because the bus holds back
 * most commands until then. The last test covers the animation timings.
 */
#include <set>

#include <gmock/gmock.h>

#include "hokm/match/table_fixture.h"
#include "hokm/match/timing/hokm_animation_timing_provider.h"
#include "platform/json/json.h"
#include "support/warnings.h"

namespace zelmora::hokm {
namespace {

using testing::ElementsAre;

class HokmRules : public testing::Test {
 protected:
  HokmRules() {
    Process(FourSeats());
    Table.SetTrumpCaller({0, 0});
  }

  void Process(const HokmCommand& command) { Table.HokmCommandBus.Process(command); }
  void PlayInTurn(const QString& cards) {
    // The turn moves on with each card, so the address has to be asked for anew every time.
    for (const HokmCardData card : Cards(cards)) Table.PlayCard(card, Table.TurnIndex().Address());
  }

  ClientLogic Table;
};

TEST_F(HokmRules, EachTrumpModeHasItsOwnWinner) {
  using enum ETrumpSuit;
  // In Spades mode 2S beats the hearts, but with no spade played the highest card of the suit led
  // wins. Seras has no trump and puts the king above the ace. Naras turns the order round, so the
  // two wins and the ace is weakest, losing even to the king. TakNaras does the same but keeps the
  // ace on top: AC beats 2C, and without it 2C wins.
  const std::tuple<ETrumpSuit, QString, QString> tricks[]{
      {Spades, "TH KH 2S AC", "2S"}, {Spades, "TH KH 2D AC", "KH"},   {Hearts, "AC 2H 3H AD", "3H"},
      {Seras, "AH 2H KH AS", "KH"},  {Seras, "AH KS KD KC", "AH"},    {Naras, "3C 2C AC 2D", "2C"},
      {Naras, "AC KC 2H 2D", "KC"},  {TakNaras, "3C 2C AC AD", "AC"}, {TakNaras, "3C 2C KC AD", "2C"},
  };
  for (const auto& [trump, played, winner] : tricks) {
    Table.SetTrump(trump);
    PlayInTurn(played);
    EXPECT_EQ(Table.DecideTrick().Key, Cards(winner)[0]) << played.toStdString();
    // Clears the board, so that the next row starts a new trick.
    Table.RoundResult(Table.DecideTrick());
  }
  // The last result left the board empty, and a trick without cards has no winner.
  EXPECT_THROW(Table.DecideTrick(), std::out_of_range);
}

TEST_F(HokmRules, WhoeverHoldsTheSuitLedMustFollowIt) {
  const HokmPlayer holding{.Deck = Cards("2H AS 9H")};
  const HokmPlayer lacking{.Deck = Cards("2D AS")};
  EXPECT_EQ(Table.PlayableCards(holding.Deck, holding), holding.Deck);
  // Hearts were led and a spade came after. The first card decides what must be followed, so the
  // AS is not playable for the hand that holds hearts.
  PlayInTurn("KH KS");
  EXPECT_EQ(Table.PlayableCards(holding.Deck, holding), Cards("2H 9H"));
  EXPECT_EQ(Table.PlayableCards(lacking.Deck, lacking), lacking.Deck);
}

TEST_F(HokmRules, TheCrownPassesCounterClockwiseOnlyWhenItsTeamLoses) {
  std::vector<PlayerAddress> crowned;
  // Team 0 holds the crown at the start and keeps it by winning. Each later row is a loss for the
  // team that holds it, so it goes round all the seats and returns to {0,0}. The last row's status
  // has no name: it still moves the crown but adds no point, so team 0 ends with 2 + 1 + 0 and
  // team 1 with 3 + 1.
  for (const auto& [winner, status] : {std::pair{0, WinStatus::Cot},
                                       {1, WinStatus::TrumpCot},
                                       {0, WinStatus::Normal},
                                       {1, WinStatus::Normal},
                                       {0, WinStatus{9}}}) {
    Table.HandResult(winner, status);
    crowned.push_back(Table.TrumpCaller());
  }
  EXPECT_EQ(crowned, (std::vector<PlayerAddress>{{0, 0}, {1, 1}, {0, 1}, {1, 0}, {0, 0}}));
  EXPECT_EQ(Table.TeamAt(0).Score, 3);
  EXPECT_EQ(Table.TeamAt(1).Score, 4);
  for (int seat = 0; seat < SeatCount; ++seat) {
    EXPECT_EQ(TurnIndex::ChangeClockWise(TurnIndex::ChangeCounterClockWise(seat)), seat);
  }
}

TEST_F(HokmRules, NoCardIsDealtTwice) {
  // The second AS is no longer in the deck when it is asked for and is left out, not replaced by
  // another card.
  const Deal chosen = Table.DrawSpecific({{{0, 0}, Cards("AS AS KH")}});
  EXPECT_EQ(chosen.at({0, 0}), Cards("AS KH"));

  std::set<HokmCardData> seen{Cards("AS")[0], Cards("KH")[0]};
  for (const auto& [seat, hand] : Table.DrawForAll(13)) seen.insert(hand.begin(), hand.end());
  // Of the 50 cards left, three seats take 39. The remaining 11 are fewer than 13, so the fourth
  // seat gets none and they stay in the deck. Together that makes 2 + 39 + 11 = 52 different
  // cards.
  EXPECT_EQ(Table.Board.DeckCount(), 11) << "the fourth seat finds too few cards";
  seen.insert(Table.Board.GetRemainingCards().begin(), Table.Board.GetRemainingCards().end());
  EXPECT_EQ(seen.size(), 52);
}

TEST_F(HokmRules, TheHashFollowsTheLatestTrickOnly) {
  EXPECT_EQ(Table.GetSyncGameHash(), "00000");
  Process(InitialDealCmd{.InitialDeck = Table.DrawForAll(13)});
  // Copied before it is played, since playing it removes it from the hand.
  const HokmCardData card = Table.PlayerAt({1, 0}).Deck[0];
  Process(PlayCardCmd{.HokmCardData = card, .Sender = {1, 0}});
  Process(RoundResultCmd{.Winner = {card, {.Address = {1, 0}}}});
  EXPECT_EQ(Table.GetSyncGameHash(), "011012");

  Process(HandResultCmd{.WinnerTeamIndex = 1, .WinStatus = WinStatus::TrumpCot, .NewScore = 3});
  EXPECT_EQ(Table.GetSyncGameHash(), "011012");
  // The score rises by one here, although the command carries a NewScore of 3.
  EXPECT_EQ(Table.TeamAt(1).Score, 1);
}

// A card played while the sync is still being shown must count on the synced trick.
TEST_F(HokmRules, ASyncReplacesTheWholeTableTheTrickIncluded) {
  PlayInTurn("2H");
  // Turn 2 is the seat {1,0}, which is why the AS given to the first member of team 1 is expected
  // in the hand of the player whose turn it is.
  SyncData table{.Teams = FourSeats().Teams, .TurnIndex = 2, .TrumpCaller = {1, 1}, .GameState = EGameState::CardPlay};
  table.Teams[1].Members[0].Deck = Cards("AS");
  table.PlayedCard = {{Cards("3C")[0], table.Teams[0].Members[1]}};
  Process(SyncCmd{.Sync = table});
  EXPECT_EQ(Table.PlayerAt(Table.TurnIndex().Address()).Deck, Cards("AS"));
  EXPECT_EQ(Table.TrumpCaller(), table.TrumpCaller);
  ASSERT_EQ(Table.Board.PlayedCards.size(), 1);
  EXPECT_EQ(Table.Board.PlayedCards.front().Key, Cards("3C")[0]);

  Process(PlayCardCmd{.HokmCardData = Cards("AS")[0], .Sender = {1, 0}});
  EXPECT_EQ(Table.Board.PlayedCards.size(), 2);
}

TEST_F(HokmRules, TheModelChangesBetweenTheFirstAndTheLastStage) {
  std::vector<std::size_t> onBoard;
  const auto look = [&](const HokmCommand&) { onBoard.push_back(Table.Board.PlayedCards.size()); };
  const auto before = Table.HokmCommandBus.OnCommandPreCompile.Listen(look);
  const auto after = Table.HokmCommandBus.OnCommandCompiled.Listen(look);
  const PlayCardCmd play{.HokmCardData = Cards("QH")[0]};
  // Sending passes neither of the two stages, so it adds nothing to the list. The sizes 0 and 1
  // come from the first Process alone, and after Dispose the second one reaches no listener.
  Table.HokmCommandBus.SendCommand(play);
  Process(play);
  Table.Dispose();
  Process(play);
  EXPECT_THAT(onBoard, ElementsAre(0, 1));
}

TEST(HokmCommandBus, BeforeTheMatchOpensOnlyARefusalOrAFarewellPasses) {
  const test::ExpectedWarnings warnings("before the match");
  ClientLogic table;
  int shown = 0;
  const auto showing = table.HokmCommandBus.OnCommandCompiled.Listen([&](const HokmCommand&) { ++shown; });
  // The first two are dropped with a warning each, and the last two are shown.
  for (const auto& command :
       std::vector<HokmCommand>{PlayCardCmd(), SyncCmd(), ServerMessageCmd(), LeaveRespondCmd()}) {
    table.HokmCommandBus.Process(command);
  }
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(warnings.Count(), 2);
}

/// Stands in for the room's terminal.
class NotingSender final : public Owner, public HokmCommandSender {
 public:
  void SendMessage(const HokmCommand& command) override { Sent.push_back(command.index()); }
  // Answers the sender interface with the lifetime of the Owner base, by which the end of the
  // terminal can be noticed.
  const std::shared_ptr<Lifetime>& GetLifetime() const override { return Owner::GetLifetime(); }
  std::vector<std::size_t> Sent;
};

TEST(HokmCommandBus, SendsThroughTheTerminalWithoutChangingTheModelAndNothingOnceItIsGone) {
  auto terminal = std::make_unique<NotingSender>();
  ClientLogic table(terminal.get());
  table.HokmCommandBus.Process(FourSeats());
  table.HokmCommandBus.SendCommand(PlayCardCmd{.HokmCardData = Cards("QH")[0]});
  EXPECT_THAT(terminal->Sent, ElementsAre(HokmCommand(PlayCardCmd()).index()));
  // The card reaches the board only when the command comes back through Process.
  EXPECT_TRUE(table.Board.PlayedCards.empty());

  int sent = 0;
  const auto noting = table.HokmCommandBus.OnCommandSent.Listen([&](const HokmCommand&) { ++sent; });
  // The table was given a plain pointer, which dangles from here on. The command is still reported
  // as sent, without a call to the destroyed terminal.
  terminal.reset();
  table.HokmCommandBus.SendCommand(RequestSyncCmd());
  EXPECT_EQ(sent, 1);
}

TEST(HokmTimings, TheServerChangesOnlyWhatItSendsAndIsUsable) {
  // A negative duration and a null fall back to the defaults, 500 ms and 200 ms, and so does a
  // value that is not sent. Zero is a valid duration and is kept, and an angle may be negative.
  const HokmAnimationTimingProvider timings(FromJson<Timing>(
      R"({"DealBatchIntervalMs":350,"DealCardSpinDurationMs":-1,"HandDeckShowDurationMs":null,
          "InitCommandBeforeUiSetupDelayMs":0,"TrumpSelectionMotifInitialRotationDegrees":-30})"));
  EXPECT_EQ(timings.Ms(&Timing::DealBatchIntervalMs), 350ms);
  EXPECT_EQ(timings.Ms(&Timing::DealCardSpinDurationMs), 500ms);
  EXPECT_EQ(timings.Ms(&Timing::HandDeckShowDurationMs), 200ms);
  EXPECT_EQ(timings.Ms(&Timing::InitCommandBeforeUiSetupDelayMs), 0ms);
  EXPECT_EQ(timings.Value(&Timing::TrumpSelectionMotifInitialRotationDegrees), -30);
  EXPECT_FLOAT_EQ(timings.Seconds(&Timing::SecondDealBeforeAnimationDelayMs), 2.1F);
}

}  // namespace
}  // namespace zelmora::hokm
