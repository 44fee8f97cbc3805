#include "journeys/races/race_journey.h"
#include "liveops/events/buttons/live_ops_button_handler.h"
#include "liveops/events/effects/splash_showcase.h"
#include "platform/scene/templates.h"

namespace zelmora::test {
namespace {

using standin::JsonObject;

class Refreshing : public RaceJourney {};

TEST_F(Refreshing, AnEndedEventThatStaysListedGetsOneExtraPassAndCelebrationsFollow) {
  // The edit applies to every list, so the refresh after the end finds the same ended event again.
  // Two calls in all show that this does not turn into a loop.
  EditEvents([](JsonObject& event) { event["EndDate"] = "2020-01-01T00:00:00Z"; });
  Player().Celebrations.push_back(boost::json::parse(R"({"celebrationReason": 3, "celebrateType": 1,
      "tittle": "LiveOps/Won", "prizeGroupId": 9, "celebrateMetas": [{"prizeType": 0, "amount": 50}]})"));
  StartToMenu();
  WaitFor(u"Celebration"_s);
  Advance(2s);
  EXPECT_EQ(ListCalls(), 2);
  EXPECT_FALSE(IsShown(u"RaceButton"_s));
}

TEST_F(Refreshing, TwoKindsBothGetTheirDetailsAndEndApart) {
  Races().Seat(Player(), FreeRace);
  Races().Seat(Player(), PaidRace);
  StartAtHome(*this);
  // The logged body is the event's id, so this fixes the order as well as the number of requests:
  // 2 for the paid race, then 1 for the free one.
  EXPECT_THAT(Server().Log().All("GetLiveOpsData"),
              testing::ElementsAre(testing::Field(&standin::LoggedRequest::Body, PaidRace),
                                   testing::Field(&standin::LoggedRequest::Body, FreeRace)));
  Tap(u"RaceButton"_s);
  WaitForText(u"LiveOps/Race/Name"_s);
  CloseDialog();

  // Its details are still on their way when the kind goes.
  Server().Inject("GetLiveOpsData", Fault::Delay(1s));
  Tap(u"GrandRaceButton"_s);
  // Dropping the last event takes the paid race off this one list, while the tap's request for its
  // details is held back for a second.
  Server().Inject("GetActiveLiveOps", Fault::Edit([](auto& events) { events.as_array().pop_back(); }));
  Await(Controller().GetLiveOpsData());
  // Long enough for the delayed details to arrive; they must not open a board for a kind that has
  // gone.
  Advance(2s);
  EXPECT_TRUE(IsShown(u"RaceButton"_s));
  EXPECT_FALSE(IsShown(u"GrandRaceButton"_s));
  EXPECT_FALSE(IsShown(u"RaceView"_s));
}

TEST_F(Refreshing, CallsDuringAPassShareOneMore) {
  StartAtHome(*this);
  // Forgets the calls made while starting, so the counts below begin at zero.
  Server().Log().Clear();
  // The first call starts a pass, and the two that come during it share a single following one:
  // two list requests for three calls.
  Await(WhenAll(Controller().GetLiveOpsData(), Controller().GetLiveOpsData(), Controller().GetLiveOpsData()));
  EXPECT_EQ(ListCalls(), 2);

  // Of these payloads just the last, with Type 7, asks for the list again, which takes the count
  // from 2 to 3.
  for (const auto* data : {"", "nonsense", R"({"Type": 0, "State": 1})", R"({"Type": 7, "State": 2})"}) {
    Server().Push(standin::PushKind::LiveOpsEvent, JsonObject{{"Type", 1}, {"Data", data}});
    Advance(100ms);
  }
  EXPECT_EQ(ListCalls(), 3) << "only the push of an unknown kind refreshes";

  Controller().ClaimLiveOps(7);
  // After the claim for 7 this call completes without asking for the list: the count stays at 3
  // and the button is hidden.
  Await(Controller().GetLiveOpsData());
  EXPECT_EQ(ListCalls(), 3);
  EXPECT_FALSE(IsShown(u"RaceButton"_s));
}

TEST_F(Refreshing, ABadListClearsTheButtonsUntilTheNextConnection) {
  StartAtHome(*this);
  for (const auto& fault : {Fault::Error("busy"), Fault::Body("null"), Fault::Body("[]")}) {
    Server().Inject("GetActiveLiveOps", fault);
    Await(Controller().GetLiveOpsData());
    EXPECT_FALSE(IsShown(u"RaceButton"_s));
    // The fault served one request, so the pass made on reconnecting gets a good list. Waiting for
    // the button also restores the starting state for the next fault.
    Server().Events().Cut(Player().Id);
    WaitFor(u"RaceButton"_s);
  }
}

TEST_F(Refreshing, AnEventsEndClosesItsDialogAndItsNewestInstanceTakesOver) {
  Race(FreeRace)["OpenSeconds"] = 15;
  // A copy, so the new id and opening time leave the listed race as it is.
  auto next = Race(FreeRace);
  next["Id"] = 3;
  next["OpenSeconds"] = 90 * 24 * 3600;
  const auto end = Server().Now() + 15s;
  StartAtHome(*this);
  Tap(u"RaceButton"_s);
  // Counted from the end fixed before StartAtHome, which has already used some of the 15 seconds.
  // At 0.9 seconds past the end the dialog is still open, and the successors are added before the
  // refresh that follows within the next 0.3.
  Advance(end + 900ms - Server().Now());
  EXPECT_TRUE(IsShown(u"RaceStart"_s));
  auto& races = Server().Content()["Races"].as_array();
  races.emplace_back(next);
  next["Id"] = 4;
  races.emplace_back(next);
  Advance(300ms);
  EXPECT_FALSE(IsShown(u"RaceStart"_s));
  EXPECT_EQ(ListCalls(), 2);

  Tap(u"RaceButton"_s);
  Tap(u"RaceStart/Join"_s);
  Advance(100ms);
  // Both successors, 3 and 4, are open; the join goes to the higher id.
  EXPECT_EQ(Server().Log().Last("JoinLiveOps").Body, 4);
}

TEST_F(Refreshing, AKindThatIsPutAwayUntilItsRejoinTimeComesBackThen) {
  StartAtHome(*this);
  const auto rejoin = Server().Now() + 10s;
  // Only one list is edited, so the pass at the rejoin time gets the plain event again. The end
  // falls five seconds earlier and must not bring the button back. RejoinTime is written 210
  // minutes ahead of the server's clock, yet the button returns about ten seconds from now, so the
  // client reads it with that shift.
  Server().Inject("GetActiveLiveOps", Fault::Edit([rejoin](standin::JsonValue& events) {
                    for (auto& event : events.as_array()) {
                      standin::Overlay(event, JsonObject{{"CanJoinToAny", false},
                                                         {"EndDate", standin::DateText(rejoin - 5s)},
                                                         {"RejoinTime", standin::DateText(rejoin + 210min)}});
                    }
                  }));
  Await(Controller().GetLiveOpsData());
  Advance(9s);
  EXPECT_FALSE(IsShown(u"RaceButton"_s));
  Advance(3s);
  EXPECT_TRUE(IsShown(u"RaceButton"_s));
}

TEST_F(Refreshing, ACountdownThatHasRunOutAsksForOneRefresh) {
  EditEvents([](JsonObject& event) { event["CanJoinToAny"] = false; });
  StartAtHome(*this);
  Advance(3s);
  EXPECT_EQ(Find(u"RaceButton/RejoinTimer"_s)->property("text"), u"00:00:00"_s);
  // One call from starting and one from the countdown. The refreshed list carries the same edit,
  // and its run-out countdown must not ask again.
  EXPECT_EQ(ListCalls(), 2);
}

TEST_F(Refreshing, ThePlainButtonCountsDownAndTakesHits) {
  StartAtHome(*this);
  auto* preview = Instantiate<liveops::SplashShowcase>(u"RaceHitPreview"_s, Find(u"Shortcuts"_s));
  auto* button = preview->findChild<liveops::LiveOpsButtonHandler*>();
  int clicks = 0;
  int ends = 0;
  button->SetUp([&] { ++clicks; });
  Tap(u"PlainRaceButton"_s);
  // The deadlines are built from EventZoneNow, the clock the handler's countdowns use. One is
  // already past and the next replaces it; between them they report a single end.
  button->SetTimer(liveops::EventZoneNow() - 2s, [&] { ++ends; });
  button->SetTimer(liveops::EventZoneNow() + 2s, [&] { ++ends; });
  preview->Test();
  WaitFor(u"PlainRaceButton/HitGlow"_s);
  Advance(3s);
  EXPECT_FALSE(IsShown(u"PlainRaceButton/HitGlow"_s));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ends, 1);

  // A reset countdown goes out of sight and never reports its end.
  button->SetTimer(liveops::EventZoneNow() + 2s, [&] { ++ends; });
  EXPECT_TRUE(IsShown(u"PlainRaceButton/Timer"_s));
  button->ResetTimer();
  Advance(3s);
  EXPECT_FALSE(IsShown(u"PlainRaceButton/Timer"_s));
  EXPECT_EQ(ends, 1);
}

TEST_F(Refreshing, ThePlainButtonSwitchesEachPartAndCanBeStoppedOrLetGo) {
  StartAtHome(*this);
  auto* preview = Instantiate<liveops::SplashShowcase>(u"RaceHitPreview"_s, Find(u"Shortcuts"_s));
  auto* button = preview->findChild<liveops::LiveOpsButtonHandler*>();
  // The name must be one of the handler's item properties, since the pointer is used unchecked.
  // isVisible() is also false when a parent is hidden.
  const auto shown = [button](const char* part) { return button->property(part).value<QQuickItem*>()->isVisible(); };
  button->Disable();
  EXPECT_FALSE(shown("normalSection"));
  EXPECT_TRUE(shown("grayOutSection"));
  button->Enable();
  EXPECT_TRUE(shown("normalSection"));
  EXPECT_FALSE(shown("grayOutSection"));
  // The two switches get opposite values in both rounds, so a part that followed the other's
  // switch would show.
  for (const bool on : {true, false}) {
    button->StartTextActiveHandler(on);
    button->WantToJoinTextActiveHandler(!on);
    EXPECT_EQ(shown("startParent"), on);
    EXPECT_EQ(shown("waitToStartParent"), !on);
  }

  int ends = 0;
  button->SetTimer(liveops::EventZoneNow() + 2s, [&] { ++ends; });
  Advance(1s);
  EXPECT_TRUE(shown("timerParent"));
  button->ResetTimer();
  EXPECT_FALSE(shown("timerParent"));
  EXPECT_FALSE(shown("rejoinTimerParent"));
  // Runs past the original deadline, one second away at the reset, to show that the callback was
  // dropped with the countdown.
  Advance(3s);
  EXPECT_EQ(ends, 0);

  int clicks = 0;
  button->SetUp([&] { ++clicks; });
  // Reset lets go of the click callback, but the button can still play a hit afterwards.
  button->Reset();
  Tap(u"PlainRaceButton"_s);
  EXPECT_EQ(clicks, 0);
  button->DoHitAnimation();
  WaitFor(u"PlainRaceButton/HitGlow"_s);
}

}  // namespace
}  // namespace zelmora::test
