#include "table/dialogs/end_game_dialog.h"

#include "platform/tween/transform.h"
#include "ui/ui_test.h"

namespace zelmora::table {
namespace {

class EndOfMatch : public ui::UiTest {
 protected:
  void Open(EndGameShowData result) {
    Dialogs.ShowDialog({.Type = ui::DialogType::EndGame, .BeforeShowData = std::move(result)});
    Advance(1500ms);
  }

  static records::EndGameTrophyData Trophies(int base, const std::vector<int>& bonuses) {
    static const QStringList feats{u"HakemCot"_s, u"Cot"_s, u"UseAceInLastHandOfTheRound"_s, u"CutHighCard"_s};
    records::EndGameTrophyData data{.DefaultTrophy = base, .MatchAbsoluteTrophy = base};
    for (const int value : bonuses) {
      const QString key = u"Server/Trophy/"_s + feats.at(std::ssize(data.TrophyActions));
      data.TrophyActions.push_back({.TrophyValue = value, .DescriptionKey = key});
    }
    return data;
  }
};

TEST_F(EndOfMatch, GainsAreSignedAndThoseOfZeroAreLeftOut) {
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
  Open({.IsWin = true,
        .CoinAmount = 400,
        .TrophyAmount = 31,
        .XpAmount = 30,
        .ChipAmount = 5,
        .EndGameTrophyData = Trophies(20, {5, 3, 2, 1})});
  EXPECT_EQ(FindAll(u"Feat"_s).size(), 3U);
  Advance(2400ms);
  EXPECT_EQ(TextOf(u"Trophies"_s), u"+20"_s);
  Advance(3s);
  EXPECT_EQ(TextOf(u"Trophies"_s), u"+30"_s);
}

TEST_F(EndOfMatch, AWinSwellsItsEmblemSweepsTwoSpotlightsAndAFlyingTrophyLeavesAWaveringWake) {
  Open({.IsWin = true, .TrophyAmount = 25, .EndGameTrophyData = Trophies(20, {5})});
  QQuickItem* emblem = WaitFor(u"SwellingEmblem"_s);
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

  Open({.TrophyAmount = -12});
  EXPECT_FALSE(IsShown(u"Spotlight"_s));
  EXPECT_FALSE(IsShown(u"SwellingEmblem"_s));
}

// The emblem, the heading and the button come in as the frame grows, not after it: the frame never stands whole as
// an empty card with its first rows popping in.
TEST_F(EndOfMatch, ItsEmblemHeadingAndButtonComeWithTheFrame) {
  const auto drawn = [](const QQuickItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem()) opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity;
  };
  Dialogs.ShowDialog({.Type = ui::DialogType::EndGame,
                      .BeforeShowData = EndGameShowData{
                          .IsWin = true, .CoinAmount = 100, .TrophyAmount = 20, .XpAmount = 30, .ChipAmount = 5}});
  bool grown = false;
  for (int frame = 0; frame < 100; ++frame) {
    Advance(16ms);
    QQuickItem* panel = Find(u"PanelFrame"_s);
    if (!panel || drawn(panel) == 0 || Transform(panel).Scale().Y < 0.99) continue;
    grown = true;
    for (const auto& part : {u"ResultEmblem"_s, u"Continue"_s}) {
      EXPECT_GE(drawn(Find(part)), 0.5) << "frame " << frame << ": the grown frame lacks its " << part.toStdString();
    }
    EXPECT_GE(drawn(Find(u"ResultEmblem"_s)->parentItem()), 0.5) << "frame " << frame << ": no rays";
  }
  EXPECT_TRUE(grown);
}

TEST_F(EndOfMatch, OnlyItsButtonClosesItEvenWhileTheBonusesFly) {
  int closings = 0;
  Open({.EndGameTrophyData = Trophies(-12, {2}), .OnClose = [&] { ++closings; }});
  PressBack();
  Advance(2500ms);
  EXPECT_EQ(closings, 0);
  Tap(u"Continue"_s);
  Advance(5s);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(IsShown(u"EndGameDialog"_s));
}

}  // namespace
}  // namespace zelmora::table
