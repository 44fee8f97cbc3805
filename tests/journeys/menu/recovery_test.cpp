/*
 * Kills the game in mid-match and checks what the next start makes of the saved room record: the
 * offer to rejoin, its refusal, its expiry, and server failures in between. LeaveUnfinished sets
 * up the abandoned match, and ExpectTheSameTable confirms a true return to it. An online room is
 * offered as the menu opens, a single-player room when its play button is pressed. The LateOffer
 * tests delay the check so that it meets a search already under way.
 */
#include "localization/numbers/number_texts.h"
#include "menu_journey.h"
#include "session/store/init_data_store.h"
#include "support/journey/hokm_steps.h"

namespace zelmora::test {
namespace {

using core::Scenes;
using core::Prefs::OnlineRecoverRoomData;
using core::Prefs::SinglePlayerRecoverRoomData;
using standin::Fault;

class Recovery : public MenuJourney {
 protected:
  /// The game is killed while the room waits for the player's first move.
  void LeaveUnfinished(int roomId) {
    Server().Rooms().Script() = {.FirstSeat = 2};
    EnterRoom(*this, roomId);
    WaitForTurn(*this);
    // Held until ExpectTheSameTable releases it, so the room does not play on while the player is
    // away.
    Server().Rooms().Hold();
    Kill();
    // Cleared last, so that request counts in the tests cover only the run after the kill.
    Server().Log().Clear();
  }

  void ExpectTheSameTable() {
    WaitForScene(Scenes::Game);
    Server().Rooms().Release();
    WaitForTurn(*this);
    EXPECT_EQ(ShownTable(*this), ServerTable(*this));
    // A rejoin costs no second fee and, unlike a newly opened table, books no presumed loss.
    EXPECT_EQ(Balance(session::CurrencyType::Coin), Player().Coins);
    EXPECT_EQ(Get<session::InitDataStore>().User()->loses, 0);
  }
};

TEST_F(Recovery, YesReturnsToTheSameTableAndTheBackKeyDoesNotDismissTheOffer) {
  LeaveUnfinished(FirstRoom);
  StartToMenu();
  WaitFor(u"RecoverRoom"_s);
  PressBack();
  Tap(u"RecoverRoom/Yes"_s);
  ExpectTheSameTable();
}

TEST_F(Recovery, NoForgetsTheRoom) {
  LeaveUnfinished(FirstRoom);
  StartToMenu();
  WaitFor(u"RecoverRoom"_s);
  // The online offer demands an answer; the single-player one can be closed without.
  EXPECT_FALSE(IsShown(u"RecoverRoom/CloseMark"_s));
  Tap(u"RecoverRoom/No"_s);
  EXPECT_FALSE(OnlineRecoverRoomData.Exists());
}

TEST_F(Recovery, TheOfferComesOverANoticeThatIsShownOnlyOnce) {
  LeaveUnfinished(FirstRoom);
  AddPopup(21, "Once");
  StartToMenu();
  WaitFor(u"RecoverRoom"_s);
  // The notice is already marked as seen while the offer covers it, so it must still appear after
  // the answer or it would never be read.
  EXPECT_TRUE(core::Prefs::SeenOneTimeNoticeIDs.Contains(21));
  Tap(u"RecoverRoom/No"_s);
  EXPECT_TRUE(ShowsBeneathOffers(u"Once"_s));
}

TEST_F(Recovery, ARoomThatEndedMeanwhileBringsItsBalances) {
  LeaveUnfinished(FirstRoom);
  StartToMenu();
  WaitFor(u"RecoverRoom"_s);
  // Injected only now, so that the check behind the offer succeeds and the one after Yes finds the
  // room gone.
  Server().Inject("user/checkSession", Fault::Body("false"));
  Player().Coins += 300;
  Player().Xp = 60;
  Tap(u"RecoverRoom/Yes"_s);
  EXPECT_TRUE(Shows(u"Dialog/RecoverRoom/Notpossible"_s));
  EXPECT_FALSE(OnlineRecoverRoomData.Exists());
  Advance(3s);
  EXPECT_EQ(Counter(u"Header/Coins"_s), Player().Coins);
  EXPECT_EQ(TextOf(u"XpBar/Level"_s), u"2");
}

TEST_F(Recovery, ARoomThatWasLostMeanwhileLowersTheCountersAndRedrawsAMovedLevel) {
  LeaveUnfinished(FirstRoom);
  StartToMenu();
  WaitFor(u"RecoverRoom"_s);
  Server().Inject("user/checkSession", Fault::Body("false"));
  // The level now starts at 0 and ends 1000 above the current amount: with 30 XP the bar must read
  // 30 out of 1030.
  Server().Inject("General/InitData", Fault::Edit([](standin::JsonValue& answer) {
                    auto& level = answer.at("User").at("UserXPLevelInfo").as_object();
                    level["LevelBottomAmount"] = 0;
                    level["LevelTopAmount"] = standin::AsInt(level.at("UserCurrentAmount")) + 1000;
                  }));
  Player().Coins -= 200;
  Player().Trophy = 0;
  Tap(u"RecoverRoom/Yes"_s);
  EXPECT_TRUE(Shows(u"Dialog/RecoverRoom/Notpossible"_s));
  Advance(5s);
  EXPECT_EQ(Counter(u"Header/Coins"_s), Player().Coins);
  EXPECT_EQ(Counter(u"XpBar/Trophies"_s), 0);
  EXPECT_EQ(TextOf(u"XpBar/Progress"_s), localization::OutOf(localization::GroupedNumber(Player().Xp),
                                                             localization::GroupedNumber(Player().Xp + 1000)));
}

TEST_F(Recovery, AnExpiredRecordIsDeletedWithoutACall) {
  LeaveUnfinished(FirstRoom);
  // An hour is past the record's lifetime, so the server need not be asked.
  Server().SkewClock(1h);
  StartAtHome(*this);
  EXPECT_FALSE(OnlineRecoverRoomData.Exists());
  EXPECT_EQ(Requests("user/checkSession"), 0);
}

TEST_F(Recovery, AFailedCheckAfterYesKeepsTheRecordAndTheMenuGoesOn) {
  LeaveUnfinished(FirstRoom);
  StartToMenu();
  WaitFor(u"RecoverRoom"_s);
  // Emptied while the offer is open, so that its return shows the menu going on to its promotions
  // after the failure.
  core::Prefs::ShownPromotionIDs.Delete();
  Server().Inject("user/checkSession", Fault::Status(500));
  Tap(u"RecoverRoom/Yes"_s);
  EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s));
  EXPECT_TRUE(OnlineRecoverRoomData.Exists());
  EXPECT_TRUE(core::Prefs::ShownPromotionIDs.Exists());
}

TEST_F(Recovery, ARoomThatTheLobbyNoLongerHasCannotBeRejoined) {
  LeaveUnfinished(FirstRoom);
  // The recorded room's id is then missing from the lobby's list, so Yes has no room to join and
  // the record is dropped.
  Server().Inject("General/InitData", Fault::Edit([](auto& data) { data.at("Rooms").at(0).at("id") = 77; }));
  StartToMenu();
  Tap(u"RecoverRoom/Yes"_s);
  EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s));
  EXPECT_FALSE(OnlineRecoverRoomData.Exists());
}

TEST_F(Recovery, ACancelledRejoinStopsTryingAndTheNextMatchGetsItsOwnRoom) {
  LeaveUnfinished(FirstRoom);
  StartToMenu();
  // Read before the next match writes its own record over this one.
  const QString unfinished = OnlineRecoverRoomData.Get()->RoomTrackerId;
  Server().Rooms().GoSilent();
  Tap(u"RecoverRoom/Yes"_s);
  Tap(u"TouchBlockCancel"_s);
  Server().Rooms().Restore();
  Server().Log().Clear();
  // A rejoin still trying would now reach the restored server, and the cleared log would show it
  // in the counts below.
  Advance(5s);
  EXPECT_TRUE(IsIn(Scenes::MainMenu));
  EXPECT_TRUE(OnlineRecoverRoomData.Exists());

  EnterRoom(*this, 2);
  Advance(1s);
  EXPECT_EQ(Requests("core/ws/room/"), 1);
  EXPECT_EQ(Requests("core/ws/room/" + unfinished.toStdString()), 0);
}

// The check is slow, so the player begins a new search in another room before the offer comes.
class LateOffer : public Recovery {
 protected:
  static constexpr int OtherRoom = 2;

  // The check is answered after 4 s and the bots join after 12 s, so 6 s after Enter the offer is
  // due, but the search still runs and must hold it back.
  void SearchBeforeTheOffer() {
    LeaveUnfinished(FirstRoom);
    Server().Matchmaking().BotWait = 12s;
    Server().Inject("user/checkSession", Fault::Delay(4s));
    StartAtHome(*this);
    PressEnter(*this, OtherRoom);
    Advance(6s);
    ASSERT_EQ(Requests("user/checkSession"), 1);
    EXPECT_TRUE(IsShown(u"MatchMaking"_s));
    EXPECT_FALSE(IsShown(u"RecoverRoom"_s));
  }
};

TEST_F(LateOffer, LetsTheSearchReachItsTable) {
  SearchBeforeTheOffer();
  const QString unfinished = OnlineRecoverRoomData.Get()->RoomTrackerId;
  WaitForScene(Scenes::Game);
  EXPECT_EQ(Requests("core/ws/room/"), 1);
  EXPECT_EQ(Requests("core/ws/room/" + unfinished.toStdString()), 0);
  EXPECT_EQ(Get<core::SceneManager>().SceneChangeDataContainer().MainMenuToGameSceneData->SelectedRoomDto.id,
            OtherRoom);
}

// A failed cancel's message covers the search window, and the search goes on beneath it.
TEST_F(LateOffer, WaitsForASearchBeneathAnotherDialog) {
  LeaveUnfinished(FirstRoom);
  Server().Matchmaking().BotWait = 12s;
  Server().Inject("user/checkSession", Fault::Delay(6s));
  Server().Inject("matchmaking/cancel", Fault::Status(500));
  StartAtHome(*this);
  const QString unfinished = OnlineRecoverRoomData.Get()->RoomTrackerId;
  PressEnter(*this, OtherRoom);
  ASSERT_TRUE(AdvanceUntil([&] { return Requests("matchmaking/request") == 1; }));
  Advance(500ms);
  Tap(u"MatchMaking/CloseMark"_s);
  EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s));
  // Outlasts the 6 s check. The message stays open, so the offer has to heed the search beneath
  // it, not just the dialog on top.
  Advance(7s);
  EXPECT_FALSE(IsShown(u"RecoverRoom"_s));
  WaitForScene(Scenes::Game);
  EXPECT_EQ(Requests("core/ws/room/"), 1);
  EXPECT_EQ(Requests("core/ws/room/" + unfinished.toStdString()), 0);
}

TEST_F(LateOffer, ComesOnceTheSearchIsStopped) {
  SearchBeforeTheOffer();
  // An offer held back is not lost: it appears as soon as the search has gone.
  Tap(u"MatchMaking/CloseMark"_s);
  WaitFor(u"RecoverRoom"_s);
  Tap(u"RecoverRoom/Yes"_s);
  ExpectTheSameTable();
}

TEST_F(Recovery, ASinglePlayerGameOutlastsAClosedOfferAndASilentServer) {
  LeaveUnfinished(SinglePlayerRoom);
  StartAtHome(*this);
  PressEnter(*this, SinglePlayerRoom);
  // Closing the offer keeps the record, so the next Enter brings it up again; a resume that gets
  // no answer keeps it too.
  Tap(u"RecoverRoom/CloseMark"_s);

  Server().Inject("ResumeSinglePlayerHokmRoom", Fault::Silence());
  Tap(u"Carousel/Enter"_s);
  Tap(u"RecoverRoom/Yes"_s);
  EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s));
  Tap(u"CloseButton"_s);

  Tap(u"Carousel/Enter"_s);
  Tap(u"RecoverRoom/Yes"_s);
  ExpectTheSameTable();
  EXPECT_EQ(Requests("CreateSinglePlayerHokmRoom"), 0);
}

TEST_F(Recovery, ASinglePlayerGameThatTheServerHasLostIsForgotten) {
  LeaveUnfinished(SinglePlayerRoom);
  StartAtHome(*this);
  // A definite refusal, unlike silence, deletes the record.
  Server().Inject("ResumeSinglePlayerHokmRoom", Fault::Error("NoRoom"));
  PressEnter(*this, SinglePlayerRoom);
  Tap(u"RecoverRoom/Yes"_s);
  EXPECT_TRUE(Shows(u"Dialog/RecoverRoom/Notpossible"_s));
  EXPECT_FALSE(SinglePlayerRecoverRoomData.Exists());
}

TEST_F(Recovery, AFailedCheckAtThePlayTapIsReportedAndNewGameThenStartsAfresh) {
  LeaveUnfinished(SinglePlayerRoom);
  // Both failures are used up before the second Enter, whose check then succeeds and brings the
  // offer.
  Server().Inject("user/checkSession", Fault::Status(500).Times(2));
  StartAtHome(*this);
  PressEnter(*this, SinglePlayerRoom);
  EXPECT_TRUE(Shows(u"Alert/FailedOperation"_s));
  Tap(u"CloseButton"_s);

  Tap(u"Carousel/Enter"_s);
  // Here No also starts a new game, while for an online room it only forgets the record.
  Tap(u"RecoverRoom/No"_s);
  WaitForScene(Scenes::Game);
  EXPECT_EQ(Requests("CreateSinglePlayerHokmRoom"), 1);
}

}  // namespace

}  // namespace zelmora::test
