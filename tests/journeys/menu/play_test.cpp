#include <functional>

#include "localization/numbers/number_texts.h"
#include "menu_journey.h"
#include "session/store/init_data_store.h"
#include "support/journey/frames.h"
#include "support/journey/hokm_steps.h"
#include "ui/avatars/matchmaking_avatar_manager.h"
#include "ui/currency/splash.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/lobby/match_making_dialog.h"
#include "ui/pages/page.h"

namespace zelmora::test {
namespace {

using core::Scenes;
using session::CurrencyType;
using standin::Fault;

class Playing : public MenuJourney {
 protected:
  // Returns once the server has logged the request and the window has had 500 ms to open. The
  // count has to be exactly 1, so an earlier search in the same log would make the wait fail.
  void Search() {
    StartAtHome(*this);
    PressEnter(*this, FirstRoom);
    ASSERT_TRUE(AdvanceUntil([&] { return Requests("matchmaking/request") == 1; }));
    Advance(500ms);
  }

  void SearchAlone() {
    Server().Matchmaking().BotsJoin = false;
    // The answer becomes the tracker id that PushSeats names, so its pushes count for this search;
    // without bots nothing else fills the seats.
    Server().Inject("matchmaking/request", Fault::Body(R"("short")"));
    Search();
  }

  /// Tells the search of tracker "short" who sits where; the seats are the player's first and then "a", "b"...
  void PushSeats(int seats, bool ended, bool matched) {
    boost::json::array participants;
    for (int index = 0; index < seats; ++index) {
      // Index 1 gives 'a' + 0, which is "a", and index 2 gives "b".
      const std::string user = index == 0 ? Player().Id : std::string(1, static_cast<char>('a' + index - 1));
      participants.push_back(boost::json::object{{"userId", user}, {"playerIndex", index}});
    }
    Server().Push(
        standin::PushKind::TrackerChange,
        boost::json::object{{"id", "short"}, {"ended", ended}, {"matched", matched}, {"participants", participants}});
  }

  // Sets what a lost match costs in trophies: an amount of -8 times the weight 3 set here makes
  // 24. Callers run this before they enter the room.
  void SetLoseAmount(boost::json::array levelFacts) {
    Server().Content()["TrophyLeagues"].at(0).at("lvl_meta") = std::move(levelFacts);
    Server().Content().Room(FirstRoom).at("trophy_weight") = 3;
  }

  /// Whether the gains of the match are still on their way: icons in the air or counters short of the balance.
  bool GainsFly() {
    return Find<ui::Splash>() || Counter(u"Header/Coins"_s) != Balance(CurrencyType::Coin) ||
           Counter(u"XpBar/Trophies"_s) != Balance(CurrencyType::Trophy);
  }

  /// Back from a won match, the player opens a dialog while the gains fly; for the gains and long after, nothing that
  /// the menu opens by itself comes over it.
  void OpenWhileTheGainsFly(const std::function<void()>& open, ui::DialogType opened) {
    WinAMatchOfOneTrick();
    WaitForScene(Scenes::MainMenu);
    auto& dialogs = Get<ui::IDialogManager>();
    open();
    ASSERT_TRUE(dialogs.IsDialogShowing(opened));
    ASSERT_TRUE(GainsFly()) << "The dialog opened after the gains had landed.";
    // 300 frames of 33 ms make 9.9 s, long enough for the gains to land, as the check after the
    // loop demands.
    for (int frame = 0; frame < 300; ++frame) {
      Advance(33ms);
      ASSERT_TRUE(dialogs.IsDialogShowing(opened)) << "Frame " << frame << " covers the player's dialog.";
    }
    ASSERT_FALSE(GainsFly());
    // Asks for open rather than showing, so that a reminder waiting beneath the player's dialog
    // counts as well.
    EXPECT_FALSE(dialogs.IsDialogOpen(ui::DialogType::DailyRewardNotify));
  }

  // Reads what the menu handed to the table's scene. value() needs a record to be there, so the
  // tests call this only after that scene has been reached.
  const core::MainMenuToGameSceneData& HandOverRecord() {
    return Get<core::SceneManager>().SceneChangeDataContainer().MainMenuToGameSceneData.value();
  }
};

TEST_F(Playing, ANewcomerReadsTheTutorialPlaysAndSeesTheGainsFlyIn) {
  Server().Rooms().Script() = {.FirstSeat = 0,
                               .Deals = {{.Hands = {standin::WholeSuit(standin::Card::Spades)}}},
                               .TricksPerRound = 1,
                               .HandPerMatch = 1};
  Player().RateUs = {{"RateUsResult", 0}, {"StarCount", 0}};
  StartAtHome(*this);
  Tap(u"OnlinePlay"_s);
  Tap(u"Carousel/Enter"_s);
  for (int step = 0; step < 6; ++step) {
    EXPECT_TRUE(Shows(Format(u"Tutorial/step_{0}", step)));
    EXPECT_EQ(IsShown(u"TutorialDialog/Previous"_s), step > 0);
    Tap(u"TutorialDialog/Next"_s);
  }
  Tap(u"TutorialDialog/Finish"_s);

  WaitFor(u"MatchMaking"_s);
  EXPECT_EQ(TextOf(u"TeammateSeat"_s), u"???");
  // Question marks stand in a seat until its player is known, so their absence means a full table.
  ASSERT_TRUE(AdvanceUntil([&] { return !TextOf(u"MatchMaking"_s).contains(u"???"); }));
  EXPECT_EQ(Player().TutorialStep, 8);
  EXPECT_EQ(Requests("LogTutorialAnalytic"), 8);
  EXPECT_EQ(Server().Log().Last("LogTutorialAnalytic").Body.at("Step"), 9);

  WaitForScene(Scenes::Game);
  PlayMatch(*this);
  Tap(u"EndGameDialog/Continue"_s);
  ASSERT_TRUE(AdvanceUntil([&] { return Stage::Current().ActiveSceneName() == u"MainMenu"; }));
  // The gains land in turn, counted from the menu's return: at 950 ms the coins still read 950, at
  // 2450 ms they have their 100 more while the trophies stand still, and at 3450 ms the trophies
  // have followed.
  Advance(950ms);
  EXPECT_TRUE(IsShown(u"Room1"_s));
  EXPECT_EQ(Counter(u"Header/Coins"_s), 950);
  const int trophiesBefore = Counter(u"XpBar/Trophies"_s);
  Advance(1500ms);
  EXPECT_EQ(Counter(u"Header/Coins"_s), 1050);
  EXPECT_EQ(Counter(u"XpBar/Trophies"_s), trophiesBefore);
  Advance(1s);
  EXPECT_EQ(Counter(u"XpBar/Trophies"_s), Player().Trophy);
  EXPECT_GT(Player().Trophy, trophiesBefore);
  EXPECT_EQ(TextOf(u"XpBar/Progress"_s), localization::OutOf(u"30"_s, u"50"_s));
}

// From the guide's last page to the doors, every frame dims the lobby: the wait for the search takes the guide's veil
// over, the search the wait's, and the wait for the table the search's. The wait's card comes in over the veil.
TEST_F(Playing, TheLobbyStaysVeiledFromTheGuideToTheDoors) {
  StartAtHome(*this);
  // Taken before any dialog opens, as the measure of an undimmed lobby; a veiled frame must stay
  // below half of it.
  const double lit = FooterLightness(Grab());
  Tap(u"OnlinePlay"_s);
  Tap(u"Carousel/Enter"_s);
  for (int step = 0; step < 6; ++step) Tap(u"TutorialDialog/Next"_s);
  Tap(u"TutorialDialog/Finish"_s);

  // Without these counts the test would also pass if the search or the wait never appeared among
  // the watched frames.
  int searching = 0;
  int waiting = 0;
  const auto look = [&](const QImage& frame, int number) {
    EXPECT_LT(FooterLightness(frame), lit / 2) << "Frame " << number << " shows the lobby bare.";
    searching += IsShown(u"MatchMaking"_s) ? 1 : 0;
    waiting += IsShown(u"TouchBlockCard"_s) ? 1 : 0;
  };
  ASSERT_TRUE(WatchFrames(*this, [&] { return IsShown(u"SceneCover"_s); }, look, 40s));
  EXPECT_GT(searching, 10);
  EXPECT_GT(waiting, 10);
  WaitForScene(Scenes::Game);
}

TEST_F(Playing, AGoFishSearchHandsItsVeilToTheDoors) {
  StartAtHome(*this);
  const double lit = FooterLightness(Grab());
  PressEnter(*this, GoFishRoom);
  WaitFor(u"MatchMaking"_s);
  // Once the search's window has popped over the wait.
  Advance(1500ms);
  const auto look = [&](const QImage& frame, int number) {
    EXPECT_LT(FooterLightness(frame), lit / 2) << "Frame " << number << " shows the lobby bare.";
  };
  ASSERT_TRUE(WatchFrames(*this, [&] { return IsShown(u"SceneCover"_s); }, look, 40s));
  WaitForScene(Scenes::GoFish);
}

// Back from a won match, the gains fly to their counters over the bare lobby; the daily reminder comes after them.
TEST_F(Playing, BackFromAWinTheGainsLandBeforeAnyPromptOpens) {
  WinAMatchOfOneTrick();
  ASSERT_TRUE(AdvanceUntil([&] { return IsIn(Scenes::MainMenu); }));

  int flying = 0;
  const auto look = [&](const QImage& /*frame*/, int number) {
    // Frames without a gain in flight are skipped, so the reminder that ends the watch is allowed;
    // the count proves that some frames were really checked.
    if (!GainsFly()) return;
    ++flying;
    EXPECT_EQ(Find<ui::Dialog>(), nullptr) << "Frame " << number << " opens a dialog over the gains in flight.";
  };
  const auto reminded = [&] { return Get<ui::IDialogManager>().IsDialogShowing(ui::DialogType::DailyRewardNotify); };
  ASSERT_TRUE(WatchFrames(*this, reminded, look));
  EXPECT_GT(flying, 10);
  EXPECT_EQ(Counter(u"Header/Coins"_s), Balance(CurrencyType::Coin));
}

// A search started while the gains fly keeps the screen: what the menu would open by itself waits beneath no search.
TEST_F(Playing, APromptNeverComesOverASearchStartedDuringTheGainsFlight) {
  WinAMatchOfOneTrick();
  WaitForScene(Scenes::MainMenu);
  PressEnter(*this, FirstRoom);
  auto& dialogs = Get<ui::IDialogManager>();
  ASSERT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(ui::DialogType::MatchMaking); }));
  ASSERT_TRUE(GainsFly()) << "The search opened after the gains had landed.";
  // Ends when the table's scene replaces the menu or the search is closed. Until then, a search
  // that is open but not showing has another dialog over it.
  while (IsIn(Scenes::MainMenu) && dialogs.IsDialogOpen(ui::DialogType::MatchMaking)) {
    ASSERT_TRUE(dialogs.IsDialogShowing(ui::DialogType::MatchMaking)) << "A prompt came over the search.";
    Advance(33ms);
  }
}

// A dialog that the player opens while the gains fly is theirs until they close it; the first prompt comes after it.
TEST_F(Playing, ThePlayersSettingsOpenedDuringTheGainsFlightStayUncoveredUntilClosed) {
  // The menu comes back on the rooms, whose header has the way back where the lobby has its settings.
  ASSERT_NO_FATAL_FAILURE(OpenWhileTheGainsFly(
      [&] {
        Tap(u"HeaderBackButton"_s);
        OpenFromSettingsMenu(u"Settings"_s);
      },
      ui::DialogType::Setting));
  Tap(u"Setting/CloseMark"_s);
  EXPECT_TRUE(
      AdvanceUntil([&] { return Get<ui::IDialogManager>().IsDialogShowing(ui::DialogType::DailyRewardNotify); }, 5s));
}

// The quit question stays on top too, so one press of the back key takes it away and none brings a second.
TEST_F(Playing, TheQuitQuestionAskedDuringTheGainsFlightGoesWithOneBackPress) {
  ASSERT_NO_FATAL_FAILURE(OpenWhileTheGainsFly(
      [&] {
        PressBack();
        // The question needs a moment to open, because OpenWhileTheGainsFly checks for it right
        // after this step.
        Advance(300ms);
      },
      ui::DialogType::CloseGame));
  auto& dialogs = Get<ui::IDialogManager>();
  PressBack();
  EXPECT_TRUE(AdvanceUntil([&] { return dialogs.IsDialogShowing(ui::DialogType::DailyRewardNotify); }, 5s));
  // About a second of frames, 30 times 33 ms, would reveal a second question queued behind the
  // first.
  for (int frame = 0; frame < 30; ++frame) {
    Advance(33ms);
    ASSERT_FALSE(dialogs.IsDialogOpen(ui::DialogType::CloseGame)) << "Frame " << frame << " still asks to quit.";
  }
  EXPECT_FALSE(IsShown(u"CloseGame"_s));
}

TEST_F(Playing, TheTutorialCountsAsSeenOnceItWasShown) {
  StartAtHome(*this);
  BrowseToRoom(*this, GoFishRoom);
  Tap(u"Carousel/Enter"_s);
  EXPECT_TRUE(Shows(u"Tutorial/GoFish/step_0"_s));
  // Leaves the tutorial on its first page. Neither a search nor a tutorial log may follow, yet the
  // next Enter skips the tutorial and goes to the table.
  Tap(u"TutorialDialog/CloseMark"_s);
  Advance(2s);
  EXPECT_EQ(Requests("matchmaking/request") + Requests("LogTutorialAnalytic"), 0);

  Tap(u"Carousel/Enter"_s);
  WaitForScene(Scenes::GoFish);
  EXPECT_EQ(HandOverRecord().Participants.size(), 4U);
}

// Trophies before and after a loss of 24: 100 falls to 76, while 5 would fall to -19 and stops at
// 0.
struct Stake {
  int TrophiesBefore;
  int TrophiesAfter;
};
class PresumedLoss : public Playing, public testing::WithParamInterface<Stake> {};

// The loss is booked before a card is played, in the user's record as well as in the wallet. The
// hand-over keeps the full 24 even where only 5 could be taken.
TEST_P(PresumedLoss, IsBookedAsTheTableOpens) {
  SetLoseAmount({{{"Type", 3}, {"Amount", "-8"}}});
  Player().Trophy = GetParam().TrophiesBefore;
  EnterRoom(*this, FirstRoom);
  const auto user = Get<session::InitDataStore>().User();
  EXPECT_EQ(user->UserTrophyLevelInfo.UserCurrentAmount, GetParam().TrophiesAfter);
  EXPECT_EQ(Balance(CurrencyType::Trophy), GetParam().TrophiesAfter);
  EXPECT_EQ(user->loses, 1);
  EXPECT_EQ(HandOverRecord().LoseTrophy, 24);
}

INSTANTIATE_TEST_SUITE_P(Of, PresumedLoss, testing::Values(Stake{100, 76}, Stake{5, 0}));

TEST_F(Playing, TheTableOpensWithoutALoseAmountOrAPlayersDetails) {
  // Without level facts the loss costs 0 trophies, but the match still counts as lost; null
  // details leave the seat with an empty name.
  SetLoseAmount({});
  Server().Inject("CreateSinglePlayerHokmRoom",
                  Fault::Edit([](auto& room) { room.at("Participants").at(2).at("MetaData") = nullptr; }));
  EnterRoom(*this, SinglePlayerRoom);
  EXPECT_EQ(HandOverRecord().LoseTrophy, 0);
  EXPECT_EQ(HandOverRecord().Participants.at(2).name, u"");
  EXPECT_EQ(Get<session::InitDataStore>().User()->loses, 1);
}

TEST_F(Playing, OneCoinShortOffersTheShopAndExactlyTheFeePlays) {
  // 49 coins against a fee of 50: the menu offers the shop, and no search may reach the server.
  Player().Coins = FirstRoomFee - 1;
  StartAtHome(*this);
  PressEnter(*this, FirstRoom);
  EXPECT_TRUE(Shows(u"Alert/NotEnoughCoinToPlay"_s));
  Tap(u"ActionButton"_s);
  EXPECT_TRUE(Get<ui::IPagesManager>().GetPage(ui::PageType::Shop)->IsActive());
  EXPECT_EQ(Requests("matchmaking/request"), 0);

  Player().Coins = FirstRoomFee;
  // The client takes up the changed balance with a fresh start; then 50 minus the fee of 50 leaves
  // 0.
  RestartToMenu();
  EnterRoom(*this, FirstRoom);
  EXPECT_TRUE(AdvanceUntil([&] { return Balance(CurrencyType::Coin) == 0; }));
}

TEST_F(Playing, TheSeatsFollowThePlayersIndex) {
  Server().Matchmaking().FirstSeat = 3;  // The search gives that seat the index 2.
  Search();
  ASSERT_TRUE(AdvanceUntil([&] { return !TextOf(u"MatchMaking"_s).contains(u"???"); }));
  // Ordered by seat index, so entry 2 is the player's own seat. The names are read while the
  // search is still on the screen, to be compared with the hand-over once the scene has changed.
  const QStringList shown{TextOf(u"FirstOpponentSeat"_s), TextOf(u"TeammateSeat"_s), TextOf(u"LocalSeat"_s),
                          TextOf(u"SecondOpponentSeat"_s)};
  WaitForScene(Scenes::Game);
  for (const auto& seat : HandOverRecord().Participants) {
    EXPECT_EQ(shown.at(seat.Index), seat.name.isEmpty() ? u"Guest_"_s + seat.UserId() : seat.name);
  }
}

TEST_F(Playing, OnlyTheCloseButtonEndsTheSearchAndItReportsTheWait) {
  Server().Matchmaking().BotsJoin = false;
  Search();
  PressBack();
  // With the 500 ms in Search at least 11.2 s pass before the close, and the cancel must report
  // 12.
  Advance(10'700ms);
  EXPECT_FALSE(IsShown(u"CloseGame"_s));

  Tap(Find(u"MatchMaking/CloseMark"_s));
  EXPECT_TRUE(Shows(u"Alert/StopMatchMaking"_s));
  EXPECT_THAT(Server().Log().Last("matchmaking/cancel").Name, testing::EndsWith("?mmWaitSec=12"));
  EXPECT_FALSE(IsShown(u"MatchMaking"_s));
}

// A cancel that the server does not confirm leaves the player's seat in its hands: the window must follow the tracker.
struct UnconfirmedCancel {
  std::string Name;
  /// Otherwise the close is tapped in the second between the full table's push and its hand-over.
  std::optional<Fault> CancelFault;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures,
  // where it would otherwise dump the object's bytes.
  friend void PrintTo(const UnconfirmedCancel& cancel, std::ostream* out) { *out << cancel.Name; }
};
class Unconfirmed : public Playing, public testing::WithParamInterface<UnconfirmedCancel> {};

// However the cancel goes wrong, the search must lead to one table: one request, one room
// connection and the fee taken once.
TEST_P(Unconfirmed, CancelLeadsToTheTableThatTheServerGave) {
  // 9 s leave room for the silent case, which spends 5 s on the unanswered cancel before giving
  // up.
  Server().Matchmaking().BotWait = 9s;
  const int coins = Player().Coins;
  Search();
  if (GetParam().CancelFault) {
    Server().Inject("matchmaking/cancel", *GetParam().CancelFault);
  } else {
    // Without an injected fault the close must come after the last seat is filled and before the
    // table takes over.
    ASSERT_TRUE(AdvanceUntil([&] { return !TextOf(u"MatchMaking"_s).contains(u"???"); }, 20s));
  }
  Tap(u"MatchMaking/CloseMark"_s);
  if (GetParam().CancelFault && GetParam().CancelFault->What == Fault::Kind::Silence) {
    Advance(5s);
    Tap(u"TouchBlockCancel"_s);
  }
  // An error answer is reported, and closing the message has to bring back the same search window.
  if (GetParam().CancelFault && GetParam().CancelFault->What == Fault::Kind::Status) {
    EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s));
    Tap(u"CloseButton"_s);
    EXPECT_TRUE(IsShown(u"MatchMaking"_s));
  }
  WaitForScene(Scenes::Game);
  EXPECT_EQ(Requests("matchmaking/request"), 1);
  EXPECT_EQ(Requests("core/ws/room/"), 1);
  EXPECT_EQ(Player().Coins, coins - FirstRoomFee);
}

// The last argument names the cases; GoogleTest wants such names unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Of, Unconfirmed,
                         testing::Values(UnconfirmedCancel{"RefusedAsTheTableFills", std::nullopt},
                                         UnconfirmedCancel{"Failed", Fault::Status(500)},
                                         UnconfirmedCancel{"GivenUp", Fault::Silence()}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(Playing, ARefusedSearchReachesItsTableBeneathASecondCancelsFailure) {
  Server().Matchmaking().BotWait = 4s;
  const int coins = Player().Coins;
  Search();
  Advance(2s);
  Server().Inject("matchmaking/cancel", Fault::Body("false"));
  Tap(u"MatchMaking/CloseMark"_s);
  // Set after the first tap, so that the refusal answers the first cancel and this failure the
  // second. The message is never closed here: the search must reach its table beneath it.
  Server().Inject("matchmaking/cancel", Fault::Status(500));
  Tap(u"MatchMaking/CloseMark"_s);
  EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s));
  WaitForScene(Scenes::Game);
  EXPECT_EQ(Requests("matchmaking/cancel"), 2);
  EXPECT_EQ(Requests("core/ws/room/"), 1);
  EXPECT_EQ(Player().Coins, coins - FirstRoomFee);
}

TEST_F(Playing, AWindowWhoseCancelIsRefusedClosesWhenNoTableFollows) {
  // With no bots no table can follow the refused cancel, so the window has to close by itself
  // within 5 s and leave no message.
  Server().Matchmaking().BotsJoin = false;
  Search();
  Server().Inject("matchmaking/cancel", Fault::Body("false"));
  Tap(u"MatchMaking/CloseMark"_s);
  EXPECT_TRUE(AdvanceUntil([&] { return !IsShown(u"MatchMaking"_s); }, 5s));
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
  EXPECT_TRUE(IsIn(Scenes::MainMenu));
}

TEST_F(Playing, TheSearchComesBackFromUnderAnotherDialog) {
  Server().Matchmaking().BotsJoin = false;
  Search();
  // STACK puts the message over the search, whose window must come back and still answer its close
  // mark.
  Get<ui::IDialogManager>().ShowDialog(ui::MessageBoxRequest(u"Meanwhile"_s, ui::DialogShow::STACK));
  Tap(u"CloseButton"_s);
  Tap(u"MatchMaking/CloseMark"_s);
  EXPECT_TRUE(Shows(u"Alert/StopMatchMaking"_s));
}

TEST_F(Playing, ThreePlayersAreNoTable) {
  SearchAlone();
  // The push calls the search ended and matched, yet it seats only the player, "a" and "b"; the
  // count of seats decides.
  PushSeats(3, true, true);
  EXPECT_TRUE(Shows(u"Alert/ThereIsNoPlayer"_s));
  EXPECT_TRUE(IsIn(Scenes::MainMenu));
}

TEST_F(Playing, ASeatWhosePlayerLeftShufflesFacesAgain) {
  SearchAlone();
  PushSeats(2, false, false);
  Advance(500ms);
  ui::MatchmakingAvatarManager* taken = nullptr;
  for (auto* avatar : Find<ui::MatchMakingDialog>()->findChildren<ui::MatchmakingAvatarManager*>()) {
    if (avatar->UserId == u"a"_s) taken = avatar;
  }
  ASSERT_NE(taken, nullptr);
  // Collects the different faces over 20 looks 150 ms apart, 3 s in all: one face means a settled
  // seat, more than one a shuffling seat.
  const auto faces = [&] {
    QSet<QString> seen;
    for (int step = 0; step < 20; ++step) {
      seen.insert(taken->property("avatarView").value<ui::AvatarView*>()->AvatarImage()->Image());
      Advance(150ms);
    }
    return seen.size();
  };
  EXPECT_EQ(faces(), 1);

  // Raised in the client directly, not pushed by the server; the index 1 is the seat that
  // PushSeats gave to "a".
  Get<realtime::MatchmakingManager>().OnOldParticipantLeftTheMatch.Dispatch({.userId = u"a"_s, .playerIndex = 1});
  EXPECT_GT(faces(), 1);
  EXPECT_EQ(taken->UserId, u"a"_s) << "The seat is the same one until somebody else takes it.";
}

TEST_F(Playing, ASinglePlayerGameIsRefusedWhileTheEventSocketIsShut) {
  StartAtHome(*this);
  // The refusal has to come from the client itself: neither the create nor the resume call may go
  // out while the socket is shut.
  Server().Events().Close(Player().Id, "DUPLICATE");
  Advance(1s);
  PressEnter(*this, SinglePlayerRoom);
  EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s));
  EXPECT_EQ(Requests("CreateSinglePlayerHokmRoom") + Requests("ResumeSinglePlayerHokmRoom"), 0);
  Tap(u"CloseButton"_s);
  Advance(2s);
  EXPECT_TRUE(IsIn(Scenes::MainMenu));
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
}

TEST_F(Playing, ARequestThatFailsSaysSoAndLeavesTheLobbyUsable) {
  // One failed call, one error answer and two answers that parse but give no table: a blank
  // tracker and an empty list of participants.
  const std::vector<std::tuple<int, std::string, Fault>> failures{
      {FirstRoom, "matchmaking/request", Fault::Status(500)},
      {SinglePlayerRoom, "CreateSinglePlayerHokmRoom", Fault::Error("Full")},
      {SinglePlayerRoom, "CreateSinglePlayerHokmRoom", Fault::Body(R"({"Tracker": " "})")},
      {SinglePlayerRoom, "CreateSinglePlayerHokmRoom", Fault::Body(R"({"Tracker": "t", "Participants": []})")}};
  StartAtHome(*this);
  for (const auto& [room, request, fault] : failures) {
    Server().Inject(request, fault);
    PressEnter(*this, room);
    EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s)) << request << fault.Text;
    Tap(u"CloseButton"_s);
  }
  // A loss is booked as a table opens, so none of the four failures may leave one.
  EXPECT_EQ(Get<session::InitDataStore>().User()->loses, 0);

  Server().Inject("CreateSinglePlayerHokmRoom", Fault::Silence());
  PressEnter(*this, SinglePlayerRoom);
  Tap(u"TouchBlockCancel"_s);
  Advance(6s);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
  EXPECT_TRUE(IsIn(Scenes::MainMenu));
}

}  // namespace

}  // namespace zelmora::test
