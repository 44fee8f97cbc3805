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
