/*
 * Feeds commands through a ClientLogic into a PlayPresenter and reads back, as short texts, what
 * the presenter asks of the table. The presenter listens on the bus of the mirror, so each command
 * has changed the model before it is shown. Deals take time, and the tests advance the clock to
 * see what comes of a deal that is finished, overtaken or interrupted. The remaining tests look at
 * the timers after a sync, the single player watch, and the ends of tricks and hands.
 */
#include "hokm/match/controller/play_presenter.h"

#include "../match/table_fixture.h"
#include "platform/async/wait.h"
#include "support/loop_test.h"
#include "support/test_device.h"

namespace zelmora::hokm {
namespace {

using std::chrono::milliseconds;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the calls that decide what the player can do next. A deal takes a second.
class NotingTable final : public ITableView {
 public:
  // Empties the list as it returns it, so each expectation sees only the calls made since the one
  // before.
  std::vector<QString> TakeCalls() { return std::exchange(_calls, {}); }

 private:
  void AddCardsToPlayers(const Deal&) override { _calls.push_back(u"cards"_s); }
  void ClearDialogs() override { _calls.push_back(u"clear"_s); }
  Task<> HandleTrumpSelecting(milliseconds timeout) override {
    _calls.push_back(u"choose within %1"_s.arg(timeout.count()));
    return {};
  }
  // The full timeout is not noted, just the time already used up, which is what a resumed turn
  // depends on.
  void SetTurn(PlayerAddress address, milliseconds, const CardList& playable, milliseconds elapsed) override {
    _calls.push_back(u"turn %1 of %2 from %3"_s.arg(address.ToString()).arg(playable.size()).arg(elapsed.count()));
  }
  void HandScored(int, WinStatus, bool isLastHand) override { _calls.push_back(isLastHand ? u"last"_s : u"banner"_s); }
  Task<> PlayInitialDealAnimation() override { return Delay(1s); }
  Task<> PlaySecondDealAnimation() override { return Delay(1s); }

  // A call with an empty body leaves no note, so an expected list says nothing about it. Among the
  // ones below, only OnHandFinished is noted.
  void InitSceneAnimator(const QString&, bool) override {}
  void Initialize(PlayerAddress) override {}
  void SetupPlayer(int, const records::MatchParticipant&, PlayerAddress, bool) override {}
  void StartChoosingTrumpCallerAnimation() override {}
  Task<> HandleTrumpCallerState(TrumpCallerCmd) override { return {}; }
  void ShowSelectedTrump(ETrumpSuit) override {}
  Task<> WaitForTrumpAnnouncement() override { return {}; }
  void PlayCard(PlayerAddress, HokmCardData) override {}
  void RoundFinished(PlayerAddress, int) override {}
  Task<> OnHandFinished(int, int, bool matchDecided) override {
    _calls.push_back(matchDecided ? u"no deck"_s : u"deck"_s);
    return {};
  }
  void ForceInitialDealOnRevealCards() override {}
  void InitScoreboard() override {}
  void GameEnded(const MatchOutcome&) override {}
  Task<> Sync(SyncCmd) override { return {}; }
  void Disconnect() override {}
  void Reconnect() override {}
  void PlayerNotConnected() override {}
  void PlayerKicked() override {}
  void ServerMessage(ServerMessageType) override {}
  void PlayerLeft(PlayerAddress) override {}

  std::vector<QString> _calls;
};

class PlayPresenterTest : public test::LoopTest {
 protected:
  PlayPresenterTest() {
    InitCmd init = FourSeats();
    // These numbers return in the expectations: 10000 as the time to choose a trump, 15000 as the
    // base of the elapsed time, two tricks that decide a hand, and seven points that decide the
    // match.
    init.Config = {.TrumpCallTimeoutMs = 10'000, .PlayCardTimeoutMs = 15'000, .TricksPerRound = 2, .HandPerMatch = 7};
    // Subscribed before the opening command is received, so that the presenter sees that one as
    // well.
    Mirror.HokmCommandBus.OnCommandCompiled.Subscribe(&Presenter, &PlayPresenter::Show);
    Receive(init);
  }

  void Receive(const HokmCommand& command) { Mirror.HokmCommandBus.Process(command); }

  /// {0,0} is to follow a heart, and holds one among three cards.
  static SyncCmd SyncIn(EGameState state, DateTime due = {}) {
    SyncData table{.Teams = FourSeats().Teams, .CurrentTimerDueDate = due, .GameState = state};
    table.Teams[0].Members[0].Deck = Cards(u"2H 3C 4S"_s);
    // With a heart led, the 2H is the one card of the three that may be played, hence the "of 1"
    // in the expected turns.
    table.PlayedCard = {{Cards(u"KH"_s)[0], table.Teams[1].Members[0]}};
    return {.Sync = table};
  }

  const Deal OneCard{{{0, 0}, Cards(u"AS"_s)}};
  NotingTable Table;
  // Presenter is built from Mirror and Table, so it has to be declared after both.
  ClientLogic Mirror;
  PlayPresenter Presenter{Mirror, Table, HokmAnimationTimingProvider::Default(),
                          AssignSeats(FourSeats(), u"00"_s, {}).value()};
};

TEST_F(PlayPresenterTest, ASyncResumesTheTimerWhereTheServerHasIt) {
  using enum EGameState;
  const DateTime now = Time.UtcNow();
  // The elapsed time is the timeout less what remains, kept between 0 and the timeout: due in 12 s
  // gives 15000 - 12000 = 3000, an hour too late gives 15000, and the latest possible date gives
  // 0. A date that was left at its default is not treated as long past but starts at 5000.
  // Choosing a trump passes on the time that remains instead, and never less than 0. The initial
  // deal resumes nothing.
  const std::tuple<EGameState, DateTime, std::vector<QString>> cases[] = {
      {CardPlay, now + 12s, {u"turn {0,0} of 1 from 3000"_s}},
      {CardPlay, now - 1h, {u"turn {0,0} of 1 from 15000"_s}},
      {CardPlay, DateTime::Max(), {u"turn {0,0} of 1 from 0"_s}},
      {CardPlay, DateTime(), {u"turn {0,0} of 1 from 5000"_s}},
      {TrumpSelect, now + 4s, {u"choose within 4000"_s}},
      {TrumpSelect, now - 4s, {u"choose within 0"_s}},
      {InitialDeal, now + 4s, {}}};
  for (const auto& [state, due, expected] : cases) {
    Receive(SyncIn(state, due));
    EXPECT_EQ(Table.TakeCalls(), expected);
  }
}

TEST_F(PlayPresenterTest, ASyncShownToItsEndClearsTheSinglePlayerWatch) {
  const test::TestDevice device;  // The watch saves the preferences as it gives up.
  SinglePlayerWatch watch;
  int expired = 0;
  watch.Expired.Subscribe(&watch, [&] { ++expired; });
  PlayPresenter presenter{Mirror,
                          Table,
                          HokmAnimationTimingProvider::Default(),
                          AssignSeats(FourSeats(), u"00"_s, {}).value(),
                          HandOpening::CrownFirst,
                          &watch};
  // The fixture's own presenter stays subscribed, so both show the sync, but only this one knows
  // the watch.
  Mirror.HokmCommandBus.OnCommandCompiled.Subscribe(&presenter, &PlayPresenter::Show);
  watch.ConnectionLost();
  Advance(10s);
  Receive(SyncIn(EGameState::Init));
  // Ten seconds have already passed since the loss, so a watch that was still running would expire
  // within this step.
  Advance(SinglePlayerWatch::SinglePlayerRecoveryExitDelay);
  EXPECT_EQ(expired, 0);

  // The counterpart without a sync: the same wait now does expire, which proves that the zero
  // above came from the sync and not from a watch that never fires.
  watch.ConnectionLost();
  Advance(SinglePlayerWatch::SinglePlayerRecoveryExitDelay);
  EXPECT_EQ(expired, 1);
}

TEST_F(PlayPresenterTest, ADealThatStillWaitsIsDroppedByASyncOrALostConnection) {
  // The deal has put no cards down after 2500 ms. The sync then ends it for good, and ten more
  // seconds bring no late call that would add its cards to a table already replaced.
  Receive(SecondDealCmd{.Cards = OneCard});
  Advance(2500ms);
  Receive(SyncIn(EGameState::Init));
  Advance(10s);
  EXPECT_THAT(Table.TakeCalls(), IsEmpty());

  Receive(InitialDealCmd{.InitialDeck = OneCard});
  Presenter.MarkUnsynchronised();
  // While the presenter is marked unsynchronised, a played card starts no turn either. The next
  // sync lifts this, as the deal further down shows.
  Receive(PlayCardCmd{.HokmCardData = Cards(u"AS"_s)[0]});
  Advance(10s);
  EXPECT_THAT(Table.TakeCalls(), IsEmpty());

  Receive(SyncIn(EGameState::Init));
  Receive(InitialDealCmd{.InitialDeck = OneCard});
  // Pins the moment at which the choice opens: nothing at 1749 ms, and at 1750 ms it opens with
  // the full time from the config, not reduced by the length of the deal.
  Advance(1749ms);
  EXPECT_THAT(Table.TakeCalls(), ElementsAre(u"cards"_s, u"clear"_s));
  Advance(1ms);
  EXPECT_THAT(Table.TakeCalls(), ElementsAre(u"choose within 10000"_s));
}

TEST_F(PlayPresenterTest, NoChoiceOpensForATrumpThatIsAlreadyChosen) {
  Receive(InitialDealCmd{.InitialDeck = OneCard});
  // Arrives while the deal is still running. The deal goes on and lays its cards, but by the time
  // it would open the choice the trump is known.
  Receive(TrumpSelectCmd{.Trump = ETrumpSuit::Hearts});
  Advance(5s);
  EXPECT_THAT(Table.TakeCalls(), ElementsAre(u"cards"_s, u"clear"_s));
}

TEST_F(PlayPresenterTest, NeitherTheFourthCardNorTheDecidingTrickStartsATurn) {
  const CardList cards = Cards(u"2H 3H 4H 5H"_s);
  for (const HokmCardData card : cards)
    Receive(PlayCardCmd{.HokmCardData = card, .Sender = Mirror.TurnIndex().Address()});
  // Each of the first three cards hands the turn on; after the fourth the trick must be decided
  // first.
  EXPECT_EQ(Table.TakeCalls().size(), 3);

  // Read from the board before the result is processed, because the result takes the trick off the
  // table.
  const RoundResultCmd trick{.Winner = Mirror.Board.PlayedCards.back()};
  Receive(trick);
  // The winner leads the next trick. It holds no cards in this test, hence "of 0".
  EXPECT_THAT(Table.TakeCalls(), ElementsAre(u"turn {1,0} of 0 from 0"_s));
  // The second trick won by the same team reaches TricksPerRound, so the hand is over and no turn
  // follows.
  Receive(trick);
  EXPECT_THAT(Table.TakeCalls(), IsEmpty());
}

// A hand that decides the match lays no deck for a next deal, whether or not it is taken as the last hand.
TEST_F(PlayPresenterTest, TheLastHandIsTheOneWonFromOnePointShortAndADecidedMatchLaysNoDeck) {
  // The match goes to 7 points, so team 0 stands one point short and team 1 three points short.
  SyncCmd scores = SyncIn(EGameState::Init);
  scores.Sync.Teams[0].Score = 6;
  scores.Sync.Teams[1].Score = 4;
  Receive(scores);
  Receive(HandResultCmd{.WinnerTeamIndex = 1, .WinStatus = WinStatus::Normal, .NewScore = 5});
  EXPECT_THAT(Table.TakeCalls(), ElementsAre(u"deck"_s, u"banner"_s));
  // A Cot from two points short is not the last hand, yet it decides the match; any win from one point short is the
  // last, a Cot that goes past the match's score too.
  Receive(HandResultCmd{.WinnerTeamIndex = 1, .WinStatus = WinStatus::Cot, .NewScore = 7});
  EXPECT_THAT(Table.TakeCalls(), ElementsAre(u"no deck"_s, u"banner"_s));
  Receive(HandResultCmd{.WinnerTeamIndex = 0, .WinStatus = WinStatus::Cot, .NewScore = 8});
  EXPECT_THAT(Table.TakeCalls(), ElementsAre(u"no deck"_s, u"last"_s));
}

}  // namespace
}  // namespace zelmora::hokm
