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
