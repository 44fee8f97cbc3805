#include "core/audio/audio.h"
#include "hokm/table/cards/card_controller.h"
#include "hokm/table/seats/player_controller.h"
#include "hokm_journey.h"
#include "platform/audio/audio_manager.h"
#include "standin/hokm/hokm_wire.h"

namespace zelmora::test {
namespace {

class TableFlow : public HokmJourney {
 protected:
  TableFlow() { Rooms().Script().FirstSeat = 0; }

  int VisibleCardsOf(const QString& hand) {
    const auto cards = Find(hand)->childItems();
    return static_cast<int>(std::ranges::count_if(cards, &QQuickItem::isVisible));
  }
};

/// The tables that are pictured.
class TableLooks : public Bilingual<TableFlow> {};
ZELMORA_IN_BOTH_LANGUAGES(TableLooks);

TEST_F(TableFlow, ThePickEndsWithItsOnlyAceAtTheHakem) {
  Rooms().Script().FirstSeat = 3;
  SitDown();
  WaitForCommand("TrumpCallerCmd");
  const auto aces = [&] {
    auto cards = FindAll(u"PileCard"_s);
    std::erase_if(cards, [](QQuickItem* card) { return !card->findChild<Picture*>()->Source().endsWith(u"_ace"); });
    return cards;
  };
  ASSERT_TRUE(AdvanceUntil([&] { return !aces().empty(); }, 2s));
  Advance(200ms);
  ASSERT_EQ(aces().size(), 1U);
  const QPointF hakemSlot = Transform(Get<hokm::Seats>().back()->TrumpCallerCardSlot()).WorldPosition();
  EXPECT_LT(QLineF(Transform(aces().front()).WorldPosition(), hakemSlot).length(), 1);
  Advance(1300ms);
  EXPECT_TRUE(aces().empty());
  EXPECT_TRUE(IsShown(u"RightSeat/Crown"_s));
}

// Every seat's card, the top seat's under the score board included, flies from the seat no larger than a card in the
// hand and shrinks as it lands.
TEST_F(TableFlow, APlayedCardNeverStartsLargerThanAHandCardNorCoversTheScoreBoard) {
  LetTheTablePlay();
  SitDown();
  const hokm::DeckController& hand = *Get<hokm::Seats>().front()->Deck();
  ASSERT_TRUE(AdvanceUntil([&] { return hand.CurrentCardsCount() == 13; }, 60s));
  Advance(1s);
  const hokm::CardController* held = hand.Cards().front();
  const double handCardWidth = held->width() * Transform(const_cast<hokm::CardController*>(held)).WorldScale().X;
  ASSERT_TRUE(IsShown(u"ScoreBoard/Trump"_s));
  std::vector<QRectF> scoreBoard;
  for (const QString& part : {u"Ours"_s, u"Theirs"_s, u"Trump"_s})
    scoreBoard.push_back(DrawnRect(Find(u"ScoreBoard/"_s + part)));

  double widest = 0;
  QRectF overScoreBoard;
  const auto watch = [&] {
    for (QQuickItem* item : Find(u"Board"_s)->childItems()) {
      auto* card = qobject_cast<hokm::CardController*>(item);
      if (!card || !card->isVisible()) continue;
      widest = std::max(widest, card->width() * Transform(card).WorldScale().X / handCardWidth);
      for (const QRectF& part : scoreBoard) {
        if (const QRectF covered = DrawnRect(card) & part; !covered.isEmpty()) overScoreBoard = covered;
      }
    }
    return Rooms().Sent("RoundResultCmd").size() >= 4;
  };
  ASSERT_TRUE(AdvanceUntil(watch, 120s));
  EXPECT_LE(widest, 1.001);
  EXPECT_TRUE(overScoreBoard.isEmpty()) << overScoreBoard.width() << " x " << overScoreBoard.height();
}

// The carpet lies still before the bars bounce in over its edge, and the trick counters follow the last seat.
TEST_F(TableFlow, TheIntroBringsTheCarpetThenTheBarsThenTheSeatsThenTheCounters) {
  EnterRoom(*this, CasualRoom);
  WaitFor(u"CarpetRoll"_s);
  const Transform footer(Find(u"Footer"_s));
  const QPointF outside = footer.Offset();
  ASSERT_TRUE(AdvanceUntil([&] { return footer.Offset() != outside; }, 3s));
  EXPECT_EQ(Find(u"Felt/Carpet"_s)->property("spread").toDouble(), 1);
  EXPECT_FALSE(IsShown(u"CarpetRoll"_s));

  const auto* counter = Find(u"Felt"_s)->findChild<QQuickItem*>(u"OurTricks"_s);
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(AdvanceUntil([&] { return counter->opacity() > 0; }, 3s));
  for (const hokm::PlayerController* seat : Get<hokm::Seats>())
    EXPECT_EQ(seat->opacity(), 1) << seat->objectName().toStdString();
}

TEST_F(TableFlow, TheTimerTurnsOrangeAtHalfTimeAndSoundsOnceAtAQuarter) {
  SitDown();
  ChooseTrump(*this, Card::Spades);
  int warnings = 0;
  const Subscription sounds = AudioManager::Current().SoundPlayed.Listen(
      [&](int sound) { warnings += sound == static_cast<int>(core::AudioLibrarySounds::PlayerTimer); });
  const auto* seat = Get<hokm::Seats>().front()->Widget();
  const auto runDownTo = [&](double share) {
    return AdvanceUntil([&] { return seat->TimerRemainingAmount() <= share; });
  };

  ASSERT_TRUE(runDownTo(0.75));
  EXPECT_NEAR(Find(u"LocalSeat/Orange"_s)->opacity(), 0.5, 0.02);
  ASSERT_TRUE(runDownTo(0.5));
  EXPECT_EQ(Find(u"LocalSeat/Orange"_s)->opacity(), 1);
  ASSERT_TRUE(runDownTo(0.26));
  EXPECT_EQ(warnings, 0);
  ASSERT_TRUE(runDownTo(0.25));
  EXPECT_EQ(warnings, 1);
  ASSERT_TRUE(runDownTo(0));
  EXPECT_EQ(warnings, 1);

  WaitForCommand("PlayCardCmd");
  Advance(600ms);
  EXPECT_EQ(Shown(), Truth()) << "the server has played for the player";
}

TEST_P(TableLooks, ASinglePlayerRoomTimesNobodyAndDealsTheEquippedPack) {
  constexpr int SinglePlayerRoom = 8;
  constexpr int DarkPack = 3;
  Player().OwnedItems.insert(DarkPack);
  Player().Equipped.Card = DarkPack;
  EnterRoom(*this, SinglePlayerRoom);
  const hokm::PlayerController& seat = *Get<hokm::Seats>().front();
  WaitFor(u"TrumpSelectDialog"_s);
  Advance(3s);
  EXPECT_EQ(seat.Widget()->TimerRemainingAmount(), 1);
  ChooseTrump(*this, Card::Hearts);
  WaitForTurn(*this);
  Advance(3s);
  EXPECT_EQ(seat.Widget()->TimerRemainingAmount(), 1);
  EXPECT_TRUE(seat.Deck()->Cards().front()->Face().Source().startsWith(u"cards/cardpack_2/"));
  ScreenshotEveryShape(u"table_single_player"_s);
}

TEST_P(TableLooks, ARankedHandThatEndsEarlyRevealsTheCardsForTwoSeconds) {
  Rooms().Script() = {.TricksPerRound = 4, .HandPerMatch = 7, .Autoplay = true};
  SitDown(RankedRoom);
  WaitForCommand("HandResultCmd");
  const int left = 13 - static_cast<int>(Rooms().Sent("RoundResultCmd").size());
  Advance(1900ms);
  for (const QString& hand : {u"Hand"_s, u"MateHand"_s, u"LeftHand"_s, u"RightHand"_s}) {
    EXPECT_EQ(VisibleCardsOf(hand), left) << hand.toStdString();
  }
  EXPECT_FALSE(IsShown(u"HandResultDialog"_s));
  // The hand's end clears both trick counters before the cards are shown, and its point reaches the score board only
  // once they are hidden again.
  const auto scoreOf = [&](const QString& team) { return Find(team + u"/Score"_s)->property("text").toInt(); };
  for (const QString& counter : {u"OurTricks"_s, u"TheirTricks"_s}) {
    EXPECT_TRUE(FindAll(counter + u"/Trick"_s).empty()) << counter.toStdString();
  }
  EXPECT_EQ(scoreOf(u"Ours"_s) + scoreOf(u"Theirs"_s), 0);
  // Every revealed hand runs through the suits in the order of our own hand.
  const auto& seats = Get<hokm::Seats>();
  std::vector<records::Suit> order;
  for (const hokm::CardController* card : seats.front()->Deck()->Cards()) {
    if (std::ranges::find(order, card->Card().Suit) == order.end()) order.push_back(card->Card().Suit);
  }
  for (std::size_t seat = 1; seat < seats.size(); ++seat) {
    std::ptrdiff_t reached = 0;
    for (const hokm::CardController* card : seats[seat]->Deck()->Cards()) {
      const auto place = std::ranges::find(order, card->Card().Suit) - order.begin();
      if (place == std::ssize(order)) continue;
      EXPECT_GE(place, reached) << "seat " << seat << " shows a suit out of our order";
      reached = std::max(reached, place);
    }
  }
  ScreenshotEveryShape(u"table_reveal"_s);
  Advance(200ms);
  EXPECT_TRUE(IsShown(u"HandResultDialog"_s));
  const auto result = boost::json::parse(Rooms().Sent("HandResultCmd").back()).as_object();
  const bool oursWon = result.at("WinnerTeamIndex").to_number<int>() == Get<hokm::Seats>().front()->Address().TeamIndex;
  EXPECT_EQ(scoreOf(oursWon ? u"Ours"_s : u"Theirs"_s), result.at("NewScore").to_number<int>());

  WaitForCommand("InitialDealCmd");
  Advance(1800ms);
  EXPECT_EQ(Shown(), Truth()) << "the other hands are hidden again";
}

TEST_P(TableLooks, EachHandsBannerNumbersTheHandAndGivesTheMatchScore) {
  Rooms().Script() = {.TricksPerRound = 1, .HandPerMatch = 7, .Autoplay = true};
  SitDown();
  std::array<int, 2> scores{};
  for (const int hand : {1, 2}) {
    WaitForCommand("HandResultCmd");
    const int ours = Get<hokm::Seats>().front()->Address().TeamIndex;
    const auto result = boost::json::parse(Rooms().Sent("HandResultCmd").back()).as_object();
    scores.at(result.at("WinnerTeamIndex").to_number<std::size_t>()) = result.at("NewScore").to_number<int>();
    WaitFor(u"HandResultDialog"_s);
    Advance(800ms);
    EXPECT_EQ(TextOf(u"HandScore"_s), Format(u"{0}\n{1}\n{2}", hand, scores.at(ours), scores.at(1 - ours)));
    if (hand != 1) continue;
    // Once the sparkles have burnt out over the settled banner, whose ribbon and wings leave both side seats whole.
    Advance(1200ms);
    ASSERT_TRUE(IsShown(u"HandResultDialog/Result"_s));
    const QQuickItem* ribbon = Find(u"HandResultDialog/Result"_s)->parentItem();
    for (const auto& [size, name] : Shapes) {
      Resize(size);
      for (const QString& seat : {u"LeftSeat"_s, u"RightSeat"_s}) {
        for (QQuickItem* part : ribbon->childItems()) {
          const QRectF covered = DrawnRect(part) & DrawnRect(Find(seat));
          EXPECT_TRUE(covered.isEmpty()) << size.width() << " x " << size.height() << ": the ribbon covers "
                                         << covered.width() << " x " << covered.height() << " of "
                                         << seat.toStdString();
        }
      }
      // What hangs under the ribbon ends above our own seat and its crown, if we hold it.
      qreal seatTop = DrawnRect(Find(u"LocalSeat"_s)).top();
      for (QQuickItem* crown : FindAll(u"LocalSeat/Crown"_s)) seatTop = std::min(seatTop, DrawnRect(crown).top());
      EXPECT_LT(DrawnRect(Find(u"HandResultDialog/WaitingForNextHand"_s)).bottom(), seatTop - 8)
          << size.width() << " x " << size.height();
    }
    Resize(Phone);
    // The names over the score row stand on a dark ground, between the words as much as under them.
    const QImage frame = Grab();
    const QRectF captions = DrawnRect(Find(u"HandScoreCaptions"_s));
    for (const double share : {0.29, 0.71}) {
      const QColor ground =
          frame.pixelColor(QPointF(captions.left() + captions.width() * share, captions.center().y()).toPoint());
      EXPECT_LT(ground.lightnessF(), 0.35) << share << ": " << ground.name().toStdString();
    }
    ScreenshotEveryShape(u"table_hand_result"_s);
  }
}

// Four hands of two tricks each, in which the table's bots play out what the deals leave them: the banners of a won
// and a lost hand after a cot, a Hakem's cot and a plain win stand over the live table, score row and all. The whole
// match shows a won cot and a plain loss.
TEST_P(TableLooks, EveryOtherKindOfHandResultHasItsBannerOverTheTable) {
  standin::Deal plainWin;
  // The Hakem on our right takes the first trick with his Ace of Hearts; after it we hold nothing but trumps.
  plainWin.Hands = {
      ParseCards("3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS 2H"), ParseCards("2S 3H 4H 5H 6H 7H 9C 10C JC QC KC AC 7D"),
      ParseCards("8H 9H 10H JH QH KH 8D 9D 10D JD QD KD AD"), ParseCards("AH 2C 3C 4C 5C 6C 7C 8C 2D 3D 4D 5D 6D")};
  standin::Deal theirTrumps;
  theirTrumps.Hands.at(3) = standin::WholeSuit(Card::Spades);
  standin::Deal ourTrumps;
  ourTrumps.Hands.at(0) = standin::WholeSuit(Card::Spades);
  // The Hakem passes to our mate after the first hand, and to the left after the second.
  Rooms().Script() = {.FirstSeat = 3,
                      .Deals = {plainWin, theirTrumps, theirTrumps, ourTrumps},
                      .Trump = Card::Spades,
                      .TricksPerRound = 2,
                      .HandPerMatch = 7,
                      .Autoplay = true};
  SitDown();
  for (const auto& [winStatus, key] : {std::pair{0, u"Win/Normal"_s}, std::pair{2, u"Lose/TrumpCot"_s},
                                       std::pair{1, u"Lose/Cot"_s}, std::pair{2, u"Win/TrumpCot"_s}}) {
    SCOPED_TRACE(key.toStdString());
    WaitForCommand("HandResultCmd");
    const auto result = boost::json::parse(Rooms().Sent("HandResultCmd").back()).as_object();
    ASSERT_EQ(result.at("WinStatus").to_number<int>(), winStatus);
    WaitFor(u"HandResultDialog/Result"_s);
    // Once the reveal has settled and its sparkles have burnt out.
    Advance(2s);
    ASSERT_EQ(TextOf(u"HandResultDialog/Result"_s), Translate(u"Dialog/HandResult/"_s + key));
    for (const QString& part : {u"ScoreBoard"_s, u"Quit"_s, u"LocalSeat"_s, u"LeftSeat"_s, u"HandScore"_s})
      EXPECT_TRUE(IsShown(part)) << part.toStdString();
    ScreenshotEveryShape(u"table_hand_"_s + QString(key).remove(u'/').toLower());
  }
}

TEST_F(TableFlow, AfterASyncWithPointsOnTheBoardTheBannerNoLongerNumbersTheHands) {
  Rooms().Script() = {.TricksPerRound = 1, .HandPerMatch = 7, .Autoplay = true};
  SitDown();
  WaitForCommand("HandResultCmd");
  WaitFor(u"HandResultDialog"_s);
  Advance(800ms);
  EXPECT_TRUE(IsShown(u"HandScore"_s));

  Rooms().SpoilNextHash();
  ASSERT_TRUE(AdvanceUntil([&] { return !Rooms().Received("RequestSyncCmd").empty(); }, 30s));
  WaitForCommand("HandResultCmd");
  WaitFor(u"HandResultDialog"_s);
  Advance(800ms);
  EXPECT_FALSE(IsShown(u"HandScore"_s));
}

TEST_F(TableFlow, TheNextHandCutsARevealShort) {
  Rooms().Script() = {.TricksPerRound = 1, .HandPerMatch = 7, .Autoplay = true, .Pace = {.HokmAfterHand = 500ms}};
  SitDown(RankedRoom);
  WaitForCommand("HandResultCmd");
  WaitForCommand("TrumpCallerCmd");
  Advance(50ms);
  EXPECT_EQ(VisibleCardsOf(u"MateHand"_s), 0);
  EXPECT_FALSE(IsShown(u"HandResultDialog"_s));
  WaitForCommand("InitialDealCmd");
  Advance(1800ms);
  EXPECT_EQ(Shown(), Truth());
}

TEST_F(TableFlow, CardsPlayedWhileThisDeviceStillDealsLeaveTheirHands) {
  Rooms().Script() = {.FirstSeat = 3, .Pace = {.HokmSecondDeal = 0ms}};
  SitDown();
  WaitForCommand("SecondDealCmd");
  Advance(7s);
  ASSERT_EQ(Rooms().Hokm().Trick.size(), 3U);
  EXPECT_EQ(Shown(), Truth());
  PlayACard(*this);
}

TEST_F(TableFlow, AnAnnouncementUnderAToastStillClosesTheTrumpDialog) {
  SitDown();
  WaitFor(u"TrumpSelectDialog"_s);
  Advance(2s);
  Rooms().Leave(2);
  WaitFor(u"PlayerLeftToast"_s);
  ChooseTrump(*this, Card::Hearts);
  ASSERT_TRUE(IsShown(u"PlayerLeftToast"_s));
  Advance(3s);
  EXPECT_FALSE(IsShown(u"TrumpSelectDialog"_s));
  PlayACard(*this);
}

TEST_F(TableFlow, AKickDuringTheDealIsNotClearedAwayByIt) {
  SitDown();
  WaitForCommand("InitialDealCmd");
  Advance(300ms);
  Rooms().Kick(0);
  Advance(5s);
  EXPECT_FALSE(IsShown(u"TrumpSelectDialog"_s));
  Tap(u"KickDialog/CloseButton"_s);
  WaitForScene(core::Scenes::MainMenu);
}

TEST_F(TableFlow, AServerMessageDuringTheRevealIsNotReplacedByTheBanner) {
  Rooms().Script() = {.TricksPerRound = 1, .HandPerMatch = 7, .Autoplay = true};
  SitDown(RankedRoom);
  WaitForCommand("HandResultCmd");
  Advance(500ms);
  Rooms().Send(standin::hokm_wire::Command("ServerMessageCmd", {{"MessageType", 1}}));
  Advance(5s);
  EXPECT_FALSE(IsShown(u"HandResultDialog"_s));
  EXPECT_TRUE(ShowsText(Translate(u"Messages/RoomEnded"_s)));
}

/// A moment of the first hand: so long after a command.
struct Moment {
  const char* Name;
  const char* Command;
  Duration Later;
  int Occurrence = 1;
};

void PrintTo(const Moment& moment, std::ostream* out) {
  *out << moment.Name;
}

class Sync : public HokmJourney, public testing::WithParamInterface<Moment> {
 protected:
  /// Without the second that a reconnection takes, so that it finds everything still moving.
  void SyncNow() {
    const auto table = standin::hokm_wire::SyncOf(Rooms().Hokm(), Rooms().Game().Setup().Seats, std::nullopt);
    Rooms().Send(standin::hokm_wire::Command("SyncCmd", {{"Sync", table}, {"IsRoomRecovery", false}}));
  }
};

TEST_P(Sync, LeavesExactlyTheServersTableAndPlayGoesOn) {
  Rooms().Script() = {.FirstSeat = 3, .TricksPerRound = 2, .HandPerMatch = 7, .Autoplay = true};
  SitDown(RankedRoom);
  ASSERT_TRUE(AdvanceUntil([&] { return std::ssize(Rooms().Sent(GetParam().Command)) >= GetParam().Occurrence; }));
  Advance(GetParam().Later);
  Rooms().Hold();
  SyncNow();
  for (const Duration pause : {1s, 5s}) {
    Advance(pause);
    EXPECT_EQ(Shown(), Truth());
    EXPECT_FALSE(IsShown(u"PileCard"_s));
    EXPECT_FALSE(IsShown(u"HandResultDialog"_s));
    EXPECT_EQ(IsShown(u"WaitingForTrumpDialog"_s), Rooms().Hokm().Now == standin::HokmState::Phase::CallingTrump);
    // Every player sits at his seat, but the Hakem, whom the waiting dialog shows above its message instead.
    for (const hokm::PlayerController* seat : Get<hokm::Seats>()) {
      const bool lifted = seat->IsTrumpCaller() && IsShown(u"WaitingForTrumpDialog"_s);
      EXPECT_EQ(seat->Widget()->parentItem() == seat, !lifted) << seat->objectName().toStdString();
    }
  }
  for (hokm::PlayerController* seat : Get<hokm::Seats>()) {
    if (seat->Widget()->parentItem() != seat) continue;
    const QLineF off(Transform(seat->Widget()).WorldPosition(), Transform(seat).WorldPosition());
    EXPECT_LT(off.length(), 1) << seat->objectName().toStdString();
  }

  Rooms().Release();
  const std::size_t tricks = Rooms().Sent("RoundResultCmd").size();
  ASSERT_TRUE(AdvanceUntil([&] { return Rooms().Sent("RoundResultCmd").size() > tricks; }));
  Advance(600ms);
  EXPECT_EQ(Shown(), Truth());
  EXPECT_THAT(Rooms().Received("RequestSyncCmd"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    During, Sync,
    testing::Values(
        Moment{"ThePick", "TrumpCallerCmd", 150ms}, Moment{"TheCrowning", "TrumpCallerCmd", 1200ms},
        Moment{"TheFirstDeal", "InitialDealCmd", 300ms}, Moment{"TheHandSlidingIn", "InitialDealCmd", 1200ms},
        Moment{"TheTrumpChoice", "InitialDealCmd", 2500ms}, Moment{"TheAnnouncement", "TrumpSelectCmd", 400ms},
        Moment{"TheSuitsFlight", "TrumpSelectCmd", 2700ms}, Moment{"TheHandFolding", "TrumpSelectCmd", 3550ms},
        Moment{"TheSecondDeal", "TrumpSelectCmd", 4300ms}, Moment{"ACardsFlight", "PlayCardCmd", 20ms, 3},
        Moment{"ATricksCollection", "RoundResultCmd", 250ms}, Moment{"TheReveal", "HandResultCmd", 500ms},
        Moment{"TheBanner", "HandResultCmd", 2500ms}),
    testing::PrintToStringParamName());

// Five cards a batch, one every 50 ms, and a batch every 200 ms: a batch's last card leaves with the next one's first,
// and the two make one rustle, so that the deal keeps its even beat.
TEST_F(TableFlow, TheFirstDealRustlesOnceForTheCardsThatLeaveTogether) {
  SitDown();
  std::vector<Duration> rustles;
  const Subscription sounds = AudioManager::Current().SoundPlayed.Listen([&](int sound) {
    if (sound == static_cast<int>(core::AudioLibrarySounds::DealCard)) rustles.push_back(Time.Elapsed());
  });
  WaitFor(u"TrumpSelectDialog"_s);
  ASSERT_EQ(rustles.size(), 17U);
  for (std::size_t rustle = 1; rustle < rustles.size(); ++rustle) {
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(rustles[rustle] - rustles[rustle - 1]);
    // 50 ms apart, give or take the frame in which a card leaves.
    EXPECT_GE(gap.count(), 25) << "rustle " << rustle;
    EXPECT_LE(gap.count(), 75) << "rustle " << rustle;
  }
}

TEST_F(TableFlow, TheSecondDealAfterAReconnectionDealsAWholePile) {
  SitDown();
  WaitFor(u"TrumpSelectDialog"_s);
  Rooms().Cut();
  WaitForCommand("SyncCmd");
  ChooseTrump(*this, Card::Clubs);
  int dealt = 0;
  const Subscription sounds = AudioManager::Current().SoundPlayed.Listen(
      [&](int sound) { dealt += sound == static_cast<int>(core::AudioLibrarySounds::DealCard); });
  WaitForTurn(*this);
  EXPECT_EQ(dealt, 32);
  EXPECT_FALSE(IsShown(u"PileCard"_s));
  EXPECT_EQ(Shown(), Truth());
}

}  // namespace
}  // namespace zelmora::test
