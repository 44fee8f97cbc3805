#include "platform/tween/transform.h"
#include "table/seat/chat_bubble.h"
#include "table/seat/player_info.h"
#include "ui/ui_test.h"

namespace zelmora::table {
namespace {

class Seat : public ui::UiTest {
 protected:
  double Shown(const QString& ring) { return Find(ring)->opacity(); }

  PlayerInfo* Widget = Make<PlayerInfo>(u"SeatWidget"_s, {{u"x"_s, 200}, {u"y"_s, 300}});
  int Warnings = 0;
  Subscription Ears = Installation.Audio.SoundPlayed.Listen(
      [this](int sound) { Warnings += sound == static_cast<int>(core::AudioLibrarySounds::PlayerTimer) ? 1 : 0; });
};

TEST_F(Seat, TheTimerIsOrangeAtHalfTimeAndWarnsOnceAtAQuarter) {
  Widget->RunTimer(20s, true);
  EXPECT_EQ(Shown(u"Orange"_s), 0);
  Advance(10s);
  EXPECT_NEAR(Shown(u"Orange"_s), 1, 0.01);
  Advance(4900ms);
  EXPECT_EQ(Shown(u"Red"_s), 0);
  EXPECT_EQ(Warnings, 0);
  Advance(200ms);
  EXPECT_EQ(Warnings, 1);
  Advance(6s);
  EXPECT_EQ(Shown(u"Red"_s), 1);
  EXPECT_EQ(Warnings, 1);
}

TEST_F(Seat, AResumedTimerStartsPartWayAndWarnsOnlyTheLocalPlayer) {
  Widget->RunTimer(10s, false, 4s);
  EXPECT_NEAR(Widget->TimerRemainingAmount(), 0.6, 0.001);
  Advance(7s);
  EXPECT_EQ(Warnings, 0);

  Widget->RunTimer(10s, true, 12s);
  EXPECT_EQ(Widget->TimerRemainingAmount(), 0);
  EXPECT_EQ(Warnings, 1);
  Widget->StopTimer();
  EXPECT_FALSE(core::Audio::IsPlaying(core::AudioLibrarySounds::PlayerTimer));
}

// The warning quickens to its last tick, so that tick must come as the turn ends: it lasts what is left of the turn
// when it starts, short of less than one of its ticks, whatever the turn's length and however late the turn resumed.
TEST_F(Seat, TheWarningEndsWithTheTurn) {
  constexpr Duration LastTickRing = 40ms;
  struct Case {
    TweenTime Turn, Elapsed;
    Duration OneTick;  // The gap between the warning's ticks at the time left when it starts.
  };
  for (const auto& [turn, elapsed, oneTick] : {
           Case{20s, 0s, 520ms},     // Go Fish and the trump call: 5 s left at a quarter.
           Case{15s, 0s, 450ms},     // A Hokm play: 3.75 s left.
           Case{10s, 0s, 350ms},     // 2.5 s left.
           Case{15s, 13.8s, 230ms},  // Resumed after a reconnect inside the warning, 1.2 s left.
           Case{20s, 16s, 480ms},    // Resumed inside the warning, 4 s left.
           Case{10s, 12s, 40ms},     // Resumed after the turn's end: the very last tick alone.
       }) {
    SCOPED_TRACE(testing::Message() << turn.count() << " s turn resumed at " << elapsed.count() << " s");
    Warnings = 0;
    Widget->RunTimer(turn, true, elapsed);
    const auto sinceStart = Time.Elapsed();
    const auto turnEnd = sinceStart + std::max(Duration{}, Seconds((turn - elapsed).count()));
    ASSERT_TRUE(AdvanceUntil([this] { return Warnings == 1; }));
    if (turnEnd - oneTick > Time.Elapsed()) Advance(turnEnd - oneTick - Time.Elapsed());
    EXPECT_TRUE(core::Audio::IsPlaying(core::AudioLibrarySounds::PlayerTimer)) << "ends too early";
    Advance(turnEnd + LastTickRing - Time.Elapsed());
    EXPECT_FALSE(core::Audio::IsPlaying(core::AudioLibrarySounds::PlayerTimer)) << "outlasts the turn";
    EXPECT_EQ(Warnings, 1);
    Widget->StopTimer();
  }
}

TEST_F(Seat, InterruptedMotionsStillEndAtHome) {
  Widget->setProperty("collectPosition", QVariant::fromValue(Declare("Item { x: 600; y: 900 }")));
  for (int repeat = 0; repeat < 2; ++repeat) {
    Widget->SetTrumpCaller(true);
    Widget->PlayCollectAnimation();
    Advance(250ms);
    EXPECT_NE(Transform(Widget).Offset(), QPointF());
  }
  Advance(2s);
  EXPECT_EQ(Transform(Widget).Offset(), QPointF());
  EXPECT_EQ(Transform(Find(u"Crown"_s)).Offset(), QPointF());
  EXPECT_EQ(Transform(Find(u"Crown"_s)).Scale(), Scale2D(1));
}

TEST_F(Seat, ABubbleWithNothingToSayHides) {
  auto* bubble = Make<ChatBubble>(u"SpeechBubble"_s);
  bubble->SetText(u"Any {0}s, {1}?"_s, {7, u"Sara"_s});
  EXPECT_EQ(TextOf(u"ChatText"_s), u"Any 7s, Sara?"_s);
  bubble->SetText(u"Any {0}s, {1}?"_s, {7});
  EXPECT_FALSE(bubble->isVisible());
}

}  // namespace
}  // namespace zelmora::table
