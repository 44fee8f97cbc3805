/*
 * Opens the end-of-match dialog with made-up results and checks what is drawn and at which moment,
 * on a clock that the tests move with Advance. Tests of the settled dialog go through Open, which
 * skips the first two seconds; those that watch it come in call ShowDialog themselves. The tests
 * of cues first wait for a visible sign, such as the bonus shade or the opaque panel, and measure
 * from there, so they do not depend on how long the dialog takes to get that far.
 */
#include "table/dialogs/end_game_dialog.h"

#include <array>
#include <numeric>

#include "platform/tween/transform.h"
#include "table/rewards/endgame_animator.h"
#include "ui/ui_test.h"

namespace zelmora::table {
namespace {

class EndOfMatch : public ui::UiTest {
 protected:
  void Open(EndGameShowData result) {
    Dialogs.ShowDialog({.Type = ui::DialogType::EndGame, .BeforeShowData = std::move(result)});
    Advance(2s);
  }
  /// Found whether drawn or not.
  QQuickItem* Part(const QString& name) {
    // Gives null while there is no dialog, which Drawn counts as not drawn, so callers may ask
    // from the very first frame.
    QQuickItem* dialog = Find(u"EndGameDialog"_s);
    return dialog ? dialog->findChild<QQuickItem*>(name) : nullptr;
  }
  /// How opaque the item is drawn, nothing when it or a parent is hidden.
  static double Drawn(const QQuickItem* item) {
    double opacity = item ? 1 : 0;
    // Opacity multiplies down the tree: an item at 0.5 inside a parent at 0.5 is drawn at 0.25,
    // and one hidden ancestor brings the result to 0.
    for (; item; item = item->parentItem()) opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity;
  }

  static records::EndGameTrophyData Trophies(int base, const std::vector<int>& bonuses) {
    static const QStringList feats{u"HakemCot"_s, u"Cot"_s, u"UseAceInLastHandOfTheRound"_s, u"CutHighCard"_s};
    records::EndGameTrophyData data{.DefaultTrophy = base, .MatchAbsoluteTrophy = base};
    for (const int value : bonuses) {
      // The number of bonuses added so far picks the feat, so the first bonus is HakemCot and the
      // second Cot. The list has four names, which limits a test to four bonuses.
      const QString key = u"Server/Trophy/"_s + feats.at(std::ssize(data.TrophyActions));
      data.TrophyActions.push_back({.TrophyValue = value, .DescriptionKey = key});
    }
    return data;
  }
};

TEST_F(EndOfMatch, GainsAreSignedAndThoseOfZeroAreLeftOut) {
  // TrophyAmount is 20 here, yet no trophy counter is expected, because no EndGameTrophyData comes
  // with it. The second result supplies that data and does show its -12.
  Open({.IsWin = true, .CoinAmount = 150, .TrophyAmount = 20, .XpAmount = 30});
  EXPECT_EQ(TextOf(u"Coins"_s), u" +150"_s);
  EXPECT_EQ(TextOf(u"Xp"_s), u"+30"_s);
  for (const auto& absent : {u"Chips"_s, u"Trophies"_s, u"Feats"_s}) EXPECT_FALSE(IsShown(absent));

  Open({.CoinAmount = -50,
        .TrophyAmount = -12,
        .XpAmount = -3,
        .ChipAmount = -1,
        .EndGameTrophyData = Trophies(-12, {})});
  EXPECT_EQ(TextOf(u"Coins"_s), u" -50"_s);
  EXPECT_EQ(TextOf(u"Chips"_s), u" -1"_s);
  EXPECT_EQ(TextOf(u"Xp"_s), u"-3"_s);
  EXPECT_EQ(TextOf(u"Trophies"_s), u"-12"_s);
}

TEST_F(EndOfMatch, TheFirstThreeBonusesFlyIntoTheCounterOneByOne) {
  // Four bonuses are given but only three get a row. The counter therefore goes from 20 to 20 + 5
  // + 3 + 2 = 30 and stops short of the 31 in TrophyAmount.
  Open({.IsWin = true,
        .CoinAmount = 400,
        .TrophyAmount = 31,
        .XpAmount = 30,
        .ChipAmount = 5,
        .EndGameTrophyData = Trophies(20, {5, 3, 2, 1})});
  EXPECT_EQ(FindAll(u"Feat"_s).size(), 3U);
  Advance(1900ms);
  // The counter still shows the base amount 3.9 seconds after the dialog was asked for, as no
  // bonus has reached it yet.
  EXPECT_EQ(TextOf(u"Trophies"_s), u"+20"_s);
  Advance(3s);
  EXPECT_EQ(TextOf(u"Trophies"_s), u"+30"_s);
}

// From the moment the rows begin, each feat's trophy reaches the counter at its own cue, and the count of each starts
// where the one before ends. One feat has no separators and no finale; the third of three has the large glow.
TEST_F(EndOfMatch, EachFeatsTrophyReachesTheCounterOnItsCue) {
  constexpr int Base = 20;
  constexpr std::array<Duration, 3> Hits{2200ms, 2600ms, 3000ms};
  for (const std::vector<int>& feats : {std::vector{6}, std::vector{6, 4, 8}}) {
    SCOPED_TRACE(feats.size());
    // The sum starts from the base: 26 for the single feat and 38 for the three.
    const int total = std::accumulate(feats.begin(), feats.end(), Base);
    Dialogs.ShowDialog(
        {.Type = ui::DialogType::EndGame,
         .BeforeShowData = EndGameShowData{
             .IsWin = true, .CoinAmount = 100, .TrophyAmount = total, .EndGameTrophyData = Trophies(Base, feats)}});
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown(u"BonusShade"_s); }));
    const Duration rows = Time.Elapsed();
    // Advances to a moment counted from the start of the rows, not by a step, so the small
    // overshoots of earlier waits do not add up. The moments must be asked for in rising order.
    const auto at = [&](Duration since) { Advance(rows + since - Time.Elapsed()); };
    const auto count = [&] { return TextOf(u"Trophies/Amount"_s).toInt(); };
    const auto finale = [&] { return Find(u"FinaleGlow"_s); };
    const std::vector<QQuickItem*> separators = FindAll(u"Separator"_s);
    ASSERT_EQ(separators.size(), 2U);

    EXPECT_EQ(separators[0]->opacity(), 0);
    at(350ms);
    // A separator belongs between two feats: with three feats both are drawn, with one feat
    // neither, though both items exist in either case.
    for (std::size_t separator = 0; separator < separators.size(); ++separator)
      EXPECT_EQ(separators[separator]->opacity(), separator + 1 < feats.size() ? 1 : 0) << "separator " << separator;

    int before = Base;
    for (std::size_t feat = 0; feat < feats.size(); ++feat) {
      // Each hit is looked at 50 ms before and 50 ms after. With feats of 6 and 4, the count must
      // still be below 26 just before the second hit, and from 26 up to 29 just after it. This
      // catches a late or early hit as well as a count that jumps to its end.
      at(Hits.at(feat) - 50ms);
      if (feat == 0) {
        EXPECT_EQ(count(), Base) << "a trophy before the first hit";
      } else {
        EXPECT_LT(count(), before) << "hit " << feat << " comes late, or the count before it runs fast";
      }
      EXPECT_EQ(finale()->opacity(), 0) << "the finale before hit " << feat;
      at(Hits.at(feat) + 50ms);
      EXPECT_GE(count(), before) << "hit " << feat << " does not start from the count before it";
      EXPECT_LT(count(), before + feats[feat]) << "hit " << feat << " comes early, or counts at once";
      before += feats[feat];
    }
    // Only the pass with three feats reaches the last cue, so the glow must show and be enlarged
    // there and stay out of sight in the other.
    const bool isFinale = feats.size() == Hits.size();
    EXPECT_EQ(finale()->opacity() > 0.5, isFinale);
    EXPECT_EQ(Transform(finale()).Scale().X > 1, isFinale);
    at(Hits.at(feats.size() - 1) + 1100ms);
    EXPECT_EQ(count(), total);
    // The dialog is cleared and given time to go, so the next pass finds the items of its own
    // dialog and not leftovers.
    Dialogs.ClearDialogs();
    Advance(1s);
  }
}

TEST_F(EndOfMatch, AWinSwellsItsEmblemSweepsTwoSpotlightsAndAFlyingTrophyLeavesAWaveringWake) {
  Open({.IsWin = true, .TrophyAmount = 25, .EndGameTrophyData = Trophies(20, {5})});
  QQuickItem* emblem = WaitFor(u"SwellingEmblem"_s);
  // Motion is proved by two samples at different times: the emblem's scale here, then the heading
  // of each beam, then the height of the trophy's wake.
  const double size = Transform(emblem).Scale().X;
  Advance(450ms);
  EXPECT_NE(Transform(emblem).Scale().X, size);

  const auto lights = FindAll(u"Spotlight"_s);
  ASSERT_EQ(lights.size(), 2U);
  std::vector<double> headings;
  for (QQuickItem* light : lights)
    headings.push_back(Transform(light->findChild<QQuickItem*>(u"Beam"_s)).LocalRotation());
  Advance(300ms);
  for (std::size_t light = 0; light < lights.size(); ++light) {
    EXPECT_NE(Transform(lights[light]->findChild<QQuickItem*>(u"Beam"_s)).LocalRotation(), headings[light]);
  }

  QQuickItem* wake = WaitFor(u"Trail"_s, 3s);
  const QPointF start = Transform(wake).Offset();
  Advance(120ms);
  EXPECT_GT(std::abs(Transform(wake).Offset().y() - start.y()), 10);

  // A result without IsWin must show neither the spotlights nor the emblem, even right after a
  // win.
  Open({.TrophyAmount = -12});
  EXPECT_FALSE(IsShown(u"Spotlight"_s));
  EXPECT_FALSE(IsShown(u"SwellingEmblem"_s));
}

// The emblem, the heading and the button come in as the frame grows, not before it and not after it: they never float
// over a collapsed frame, and the frame never stands whole as an empty card with its first rows popping in.
TEST_F(EndOfMatch, ItsEmblemHeadingAndButtonComeWithTheFrame) {
  Dialogs.ShowDialog({.Type = ui::DialogType::EndGame,
                      .BeforeShowData = EndGameShowData{
                          .IsWin = true, .CoinAmount = 100, .TrophyAmount = 20, .XpAmount = 30, .ChipAmount = 5}});
  bool collapsed = false;
  bool grown = false;
  // 120 steps of 16 ms cover the first 1.9 seconds, sampled about as often as a screen would draw
  // them.
  for (int frame = 0; frame < 120; ++frame) {
    Advance(16ms);
    QQuickItem* panel = Part(u"PanelFrame"_s);
    // Also skips the frames in which the panel does not exist yet, so the scale below is read from
    // a real item.
    if (Drawn(panel) == 0) continue;
    const double height = Transform(panel).Scale().Y;
    collapsed = collapsed || height == 0;
    grown = grown || height >= 0.99;
    // While the frame grows, its top edge must stay at the middle of the ribbon, within 2 units.
    if (height > 0 && height < 0.99) {
      const double ribbon = DrawnRect(Part(u"Result"_s)).center().y();
      EXPECT_NEAR(DrawnRect(panel).top(), ribbon, 2) << "frame " << frame << ": the growing frame leaves the ribbon";
    }
    for (const auto& part : {u"ResultEmblem"_s, u"Heading"_s, u"Continue"_s}) {
      if (height == 0) {
        EXPECT_EQ(Drawn(Part(part)), 0) << "frame " << frame << ": the " << part.toStdString()
                                        << " floats over no frame";
      } else if (height >= 0.99) {
        EXPECT_GE(Drawn(Part(part)), 0.5) << "frame " << frame << ": the grown frame lacks its " << part.toStdString();
      }
    }
  }
  // Without these two checks the loop could pass without having met a collapsed or a full frame,
  // and so without testing the parts at all.
  EXPECT_TRUE(collapsed);
  EXPECT_TRUE(grown);
}

// A tap meant for the last trick lands on a button that the player cannot see yet: it does nothing.
TEST_F(EndOfMatch, ItsButtonTakesNoTapBeforeItHasComeIn) {
  int closings = 0;
  Dialogs.ShowDialog({.Type = ui::DialogType::EndGame,
                      .BeforeShowData = EndGameShowData{.CoinAmount = 100, .OnClose = [&] { ++closings; }}});
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown(u"Continue"_s); }));
  QQuickItem* button = Find(u"Continue"_s);
  Advance(50ms);
  // Makes sure that the tap really comes early: if the button faded in faster, the test would stop
  // here instead of passing for the wrong reason.
  ASSERT_LT(Drawn(button), 0.5);
  Tap(button);
  // Leaves time for a delayed close to show itself, and for the button to finish coming in before
  // the second tap.
  Advance(2s);
  EXPECT_EQ(closings, 0);
  ASSERT_TRUE(IsShown(u"EndGameDialog"_s));
  Tap(button);
  Advance(1s);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(IsShown(u"EndGameDialog"_s));
}

// The panel waits thirty frames unseen, however fast the frames come.
TEST_F(EndOfMatch, ItsPanelShowsAfterThirtyFrames) {
  // Thirty frames last half a second at 60 frames a second and a whole second at 30, so a wait
  // measured in time would fail at one of the two rates.
  for (const int rate : {60, 30}) {
    Frames.SetTargetFrameRate(rate);
    Dialogs.ShowDialog({.Type = ui::DialogType::EndGame, .BeforeShowData = EndGameShowData{.CoinAmount = 100}});
    const std::int64_t shown = Frames.FrameCount();
    ASSERT_TRUE(AdvanceUntil([&] {
      const auto* panel = Find<EndgameAnimator>();
      return panel && panel->opacity() == 1;
    }));
    const std::int64_t waited = Frames.FrameCount() - shown;
    EXPECT_GE(waited, 30) << rate << " frames a second";
    // Up to three more frames are allowed for the dialog to be set up and for the opacity to be
    // seen.
    EXPECT_LE(waited, 33) << rate << " frames a second";
    Dialogs.ClearDialogs();
    Advance(1s);
  }
}

// Each gain's frame opens in its turn, a tenth of a second after the one before, from the moment the panel shows.
TEST_F(EndOfMatch, ItsGainsPopInTurn) {
  Dialogs.ShowDialog({.Type = ui::DialogType::EndGame,
                      .BeforeShowData = EndGameShowData{.IsWin = true,
                                                        .CoinAmount = 100,
                                                        .TrophyAmount = 20,
                                                        .XpAmount = 30,
                                                        .ChipAmount = 5,
                                                        .EndGameTrophyData = Trophies(20, {})}});
  ASSERT_TRUE(AdvanceUntil([&] {
    const auto* panel = Find<EndgameAnimator>();
    return panel && panel->opacity() == 1;
  }));
  const Duration start = Time.Elapsed();
  std::vector<QQuickItem*> frames;
  // The order of this list is the order of the turns: the index of a gain gives its cue.
  for (const auto& gain : {u"Coins"_s, u"Trophies"_s, u"Xp"_s, u"Chips"_s})
    frames.push_back(Find(gain)->property("frame").value<QQuickItem*>());
  const auto opened = [&](std::size_t gain) { return Transform(frames.at(gain)).Scale().X > 0; };
  for (std::size_t gain = 0; gain < frames.size(); ++gain) {
    // The cues fall at 400, 500, 600 and 700 ms. Each frame must be closed 25 ms before its cue
    // and open 25 ms after it.
    const Duration cue = 400ms + gain * 100ms;
    Advance(start + cue - 25ms - Time.Elapsed());
    EXPECT_FALSE(opened(gain)) << "gain " << gain << " opens early";
    if (gain > 0) EXPECT_TRUE(opened(gain - 1)) << "gain " << gain - 1 << " opens late";
    Advance(50ms);
    EXPECT_TRUE(opened(gain)) << "gain " << gain << " opens late";
  }
}

TEST_F(EndOfMatch, OnlyItsButtonClosesItEvenWhileTheBonusesFly) {
  int closings = 0;
  Open({.EndGameTrophyData = Trophies(-12, {2}), .OnClose = [&] { ++closings; }});
  // The back button must not close the dialog. The wait that follows gives a wrong close time to
  // happen before the real tap.
  PressBack();
  Advance(2500ms);
  EXPECT_EQ(closings, 0);
  Tap(u"Continue"_s);
  // Long enough for the remaining bonus motion to run out, so a second call of OnClose would be
  // counted too.
  Advance(5s);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(IsShown(u"EndGameDialog"_s));
}

}  // namespace
}  // namespace zelmora::table
