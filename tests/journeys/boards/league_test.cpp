#include <set>

#include "journeys/boards/boards_journey.h"
#include "liveops/leaderboard/card/player_card_info_dialog_leader_board.h"
#include "localization/numbers/number_texts.h"
#include "ui/text/custom_text.h"

namespace zelmora::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr auto LeagueBoardTarget = "Leaderboard/getLeaderboard/v2/default";

class LeagueBoard : public BoardsJourney {
 public:
  /// Puts the player into the Ruby league at that rank, above two others and everybody of the lower leagues.
  void StartAtRank(int rank) {
    constexpr int OwnTrophies = 2000;
    const auto bots = Server().Accounts().Where(&standin::Account::IsBot);
    for (auto* bot : bots) bot->Trophy = std::min(bot->Trophy, 1000);
    for (int place = 1; place <= rank + 2; ++place) {
      if (place == rank) continue;
      const auto* model = bots[static_cast<std::size_t>(place) % bots.size()];
      auto& rival = Server().Accounts().AddPerson("rival " + std::to_string(place));
      rival.Name = model->Name;
      rival.Equipped = model->Equipped;
      rival.Xp = model->Xp;
      rival.Email = "rival@example.org";
      rival.Coins = 86421;
      rival.Wins = 41;
      rival.Loses = 17;
      rival.Trophy = OwnTrophies + (rank - place) * 6;
    }
    Player().Trophy = OwnTrophies;
    Player().Xp = 3000;
    StartAtHome(*this);
  }

  /// Puts the player into the Ruby league at that rank among the stand-in's own players, each under their own name
  /// and face, with two of them below; the others stay in lower leagues. Answers the ones in Ruby, best first.
  std::vector<standin::Account*> StartAmongTheRegulars(int rank) {
    constexpr int OwnTrophies = 2000;
    const auto bots = Server().Accounts().Where(&standin::Account::IsBot);
    EXPECT_LE(rank + 1, std::ssize(bots));
    for (auto* bot : bots) bot->Trophy = std::min(bot->Trophy, 1000);
    std::vector<standin::Account*> ranked;
    for (int place = 1; place <= rank + 2; ++place) {
      if (place == rank) continue;
      auto* rival = bots[ranked.size()];
      rival->Trophy = OwnTrophies + (rank - place) * 6;
      // A record that adds up to those trophies at +16 a win and -14 a loss, and a level that such a record earns.
      rival->Loses = 60 + place;
      rival->Wins = (rival->Trophy + 14 * rival->Loses + 15) / 16;
      rival->Xp = 25 * (rival->Wins + rival->Loses);
      ranked.push_back(rival);
    }
    Player().Trophy = OwnTrophies;
    Player().Xp = 3000;
    StartAtHome(*this);
    return ranked;
  }

  void Open() {
    Tap(u"LeaderboardButton"_s);
    WaitFor(u"LeagueBoard"_s);
    Advance(300ms);
  }

  void Reopen(Duration pause = {}) {
    Tap(u"CloseOverlay"_s);
    Advance(pause);
    Open();
  }

  void TapAndRest(const QString& button) {
    Tap(button);
    Advance(1500ms);
  }

  int Fetches() { return Server().Log().Count(LeagueBoardTarget); }
};

class LeagueScreens : public LeagueBoard, public testing::WithParamInterface<Tongue> {};
ZELMORA_IN_BOTH_LANGUAGES(LeagueScreens);

TEST_P(LeagueScreens, FromTheTopListToTheOwnRowACardAndTheLadder) {
  Speak(GetParam());
  // A guest who has played long, not the new player of the other pictures: an id of their own, and no name.
  PlayOnOwnPhone("00000000-0000-4000-8000-00000000a11e");
  Player().Name.clear();
  constexpr int OwnRank = 20;
  const auto ranked = StartAmongTheRegulars(OwnRank);
  ScreenshotEveryShape(u"boards_home"_s);
  Open();
  EXPECT_EQ(Server().Log().Last(LeagueBoardTarget).Name, std::string(LeagueBoardTarget) + "?leagueMaxTrophy=2999");
  EXPECT_TRUE(ShowsText(Translate(u"Page/Leaderboard/CurrentLeagueTtitle"_s, {Translate(u"Server/League/Ruby"_s)})));
  EXPECT_EQ(TextOf(u"LeagueHead/Range"_s), u"1,800-2,999"_s);
  // Shown with the language's digits and thousands separator, as every other amount.
  const auto* range = Find(u"LeagueHead/Range"_s)->property("label").value<ui::CustomText*>();
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->DisplayText(), GetParam() == Tongue::Persian ? u"۱٬۸۰۰-۲٬۹۹۹"_s : u"1,800-2,999"_s);
  EXPECT_TRUE(TextOf(u"NextLeague"_s).contains(Translate(u"Server/League/Diamond"_s)));
  EXPECT_EQ(RankOf(Find(u"PinnedRow"_s)), OwnRank);
  EXPECT_EQ(TextOf(u"PinnedRow/Name"_s).toStdString(), "Guest_" + Player().Id);
  ScreenshotEveryShape(u"boards_league"_s);

  TapAndRest(u"ToOwnRow"_s);
  EXPECT_EQ(OwnRankInSight(), OwnRank);
  EXPECT_EQ(Ranks().back(), OwnRank + 2);
  EXPECT_FALSE(IsShown(u"PinnedRow"_s));
  // Every row in sight is its own player, each rank has one more trophy than the next and none is missing.
  const auto rows = Rows();
  const auto textIn = [](QQuickItem* row, const QString& part) {
    return row->findChild<QQuickItem*>(part)->property("text").toString();
  };
  const auto trophiesOf = [&](QQuickItem* row) { return textIn(row, u"Trophies"_s).remove(u',').toInt(); };
  std::set<QString> names;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    names.insert(textIn(rows[index], u"Name"_s));
    EXPECT_EQ(textIn(rows[index], u"Trophies"_s), localization::GroupedNumber(trophiesOf(rows[index])));
    if (index == 0) continue;
    EXPECT_EQ(RankOf(rows[index]), RankOf(rows[index - 1]) + 1);
    EXPECT_LT(trophiesOf(rows[index]), trophiesOf(rows[index - 1]));
  }
  EXPECT_EQ(names.size(), rows.size());
  // A new shape lays the list out again and takes the button away, so it is offered again on each. A lower screen
  // can leave the own row out of sight under the pinned row; the player brings it back and opens the next row below.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    Advance(300ms);
    EXPECT_FALSE(IsShown(u"ShowProfile"_s));
    if (IsShown(u"PinnedRow"_s)) TapAndRest(u"ToOwnRow"_s);
    // Once the list rests, the fast buttons fade and leave the rows uncovered.
    Advance(2500ms);
    EXPECT_EQ(OwnRankInSight(), OwnRank) << size.width() << "x" << size.height();
    EXPECT_FALSE(IsShown(u"ToTop"_s));
    EXPECT_FALSE(IsShown(u"ToBottom"_s));
    const auto inSight = Rows();
    const auto next = std::ranges::find(inSight, OwnRank + 1, RankOf);
    ASSERT_NE(next, inSight.end());
    Tap(*next);
    Advance(500ms);
    EXPECT_TRUE(IsShown(u"ShowProfile"_s)) << size.width() << "x" << size.height();
    Screenshot(u"boards_own_rank"_s + QStringView(suffix).toString());
  }
  Resize(Phone);
  Advance(300ms);
  Tap(Rows()[Rows().size() - 2]);
  Advance(500ms);

  const int tapped = RankOf(Rows()[Rows().size() - 2]);
  const standin::Account& below = *ranked[static_cast<std::size_t>(tapped - (tapped > OwnRank ? 2 : 1))];
  Tap(u"ShowProfile"_s);
  WaitFor(u"PlayerCard"_s);
  Advance(1s);
  EXPECT_EQ(TextOf(u"Played/Figure"_s), QString::number(below.Wins + below.Loses));
  EXPECT_EQ(TextOf(u"Won/Figure"_s), QString::number(below.Wins));
  EXPECT_EQ(TextOf(u"Lost/Figure"_s), QString::number(below.Loses));
  EXPECT_TRUE(TextOf(u"PlayerCard/Trophies"_s).contains(localization::GroupedNumber(below.Trophy)));
  EXPECT_TRUE(ShowsText(QString::fromStdString(below.Name)));
  ScreenshotEveryShape(u"boards_card"_s);
  TapAndRest(u"AddFriend"_s);
  EXPECT_THAT(Player().Friends, Contains(below.Id));
  Tap(u"PlayerCard/CloseMark"_s);
  Advance(1s);
  EXPECT_FALSE(IsShown(u"ShowProfile"_s));

  Tap(u"LeagueInfo"_s);
  EXPECT_TRUE(TextOf(u"LeagueLadder/CurrentRung"_s).contains(u"1,800"_s));
  EXPECT_TRUE(TextOf(u"LeagueLadder/Win"_s).contains(u"+16"_s));
  EXPECT_TRUE(TextOf(u"LeagueLadder/Loss"_s).contains(u"14"_s));
  ScreenshotEveryShape(u"boards_ladder"_s);
  Tap(u"CloseOverlay"_s);
  Advance(300ms);
  // The footer takes room from the list again: the own row stays in sight, or else the pinned row shows it.
  EXPECT_TRUE(OwnRankInSight() == OwnRank || RankOf(Find(u"PinnedRow"_s)) == OwnRank);
  EXPECT_EQ(OwnRankInSight() == OwnRank, !IsShown(u"PinnedRow"_s));
  // The board ends above the chosen tab's arch and its shadow on every shape.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    Advance(300ms);
    QQuickItem* board = Find(u"Standings"_s);
    const QRectF boardBox = board->mapRectToScene(QRectF(0, 0, board->width(), board->height()));
    EXPECT_LE(boardBox.bottom(), DrawnRect(Find(u"Footer/HomeTab"_s)).top()) << size.width() << "x" << size.height();
  }
  Resize(Phone);
  Advance(300ms);
  ScreenshotEveryShape(u"boards_league_again"_s);
}

TEST_F(LeagueBoard, BelowTheTopListFillerRowsLeadToTheOwnRowAndItsCardShowsThePlayer) {
  StartAtRank(60);
  Open();
  EXPECT_EQ(RankOf(Find(u"PinnedRow"_s)), 60);
  TapAndRest(u"ToOwnRow"_s);
  EXPECT_THAT(Ranks(), testing::ElementsAre(54, 55, 58, 59, 60, 61, 62));
  EXPECT_EQ(OwnRankInSight(), 60);
  EXPECT_FALSE(IsShown(u"PinnedRow"_s));
  EXPECT_TRUE(IsShown(u"RankTitle"_s));
  Tap(Rows()[Rows().size() - 2]);
  Advance(500ms);

  Tap(u"ShowProfile"_s);
  WaitFor(u"PlayerCard"_s);
  Advance(1s);
  EXPECT_EQ(TextOf(u"Played/Figure"_s), u"58"_s);
  EXPECT_EQ(TextOf(u"Won/Figure"_s), u"41"_s);
  EXPECT_EQ(TextOf(u"Lost/Figure"_s), u"17"_s);
  EXPECT_TRUE(TextOf(u"PlayerCard/Trophies"_s).contains(u"1,994"_s));
  EXPECT_FALSE(ShowsText(u"example.org"_s) || ShowsText(u"86421"_s));
  TapAndRest(u"AddFriend"_s);
  EXPECT_THAT(Player().Friends, Contains(Server().Accounts().ForDevice("device of rival 61").Id));
  Tap(u"PlayerCard/CloseMark"_s);
  Advance(1s);
  Tap(u"LeagueInfo"_s);
  Tap(u"CloseOverlay"_s);
  Advance(300ms);
  EXPECT_EQ(OwnRankInSight(), 60) << "although the footer has taken room from the list";
}

class OwnRow : public LeagueBoard, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AtRank, OwnRow, testing::Values(30, 52, 150), testing::PrintToStringParamName());

TEST_P(OwnRow, IsReachedOnceEachTimeAndTheWayBackIsFree) {
  const int rank = GetParam();
  StartAtRank(rank);
  Open();
  for (int round = 0; round < 2; ++round) {
    QQuickItem* button = WaitFor(u"ToOwnRow"_s);
    Tap(button);
    Advance(100ms);
    Tap(button);
    Advance(1500ms);
    EXPECT_EQ(OwnRankInSight(), rank);
    EXPECT_EQ(Ranks().back(), rank + 2);
    EXPECT_TRUE(std::ranges::is_sorted(Ranks())) << "no row is listed twice";
    // Below the top list a title stands over the own row, and only the top button leads away.
    EXPECT_EQ(IsShown(u"RankTitle"_s), rank > 50);
    if (rank > 50) EXPECT_FALSE(IsShown(u"ToBottom"_s));
    TapAndRest(u"ToTop"_s);
    EXPECT_EQ(Ranks().front(), 1);
    EXPECT_FALSE(IsShown(u"RankTitle"_s));
  }
  TapAndRest(u"ToBottom"_s);
  EXPECT_EQ(Ranks().back(), std::min(rank + 2, 50)) << "lower leagues and the extra rows are not listed";
}

TEST_F(LeagueBoard, OneFetchServesTwentySecondsAndTheNextSetsTheListFree) {
  StartAtRank(60);
  Open();
  TapAndRest(u"ToOwnRow"_s);
  const auto atOwnRow = Ranks();
  DragListUp();
  Advance(3s);
  EXPECT_TRUE(IsShown(u"ToTop"_s));
  EXPECT_FALSE(IsShown(u"ToBottom"_s));

  Reopen();
  EXPECT_EQ(Fetches(), 1);
  EXPECT_EQ(Ranks(), atOwnRow);

  Reopen(15s);
  EXPECT_EQ(Fetches(), 2);
  EXPECT_EQ(Ranks().front(), 1);
  EXPECT_FALSE(IsShown(u"RankTitle"_s));
  DragListUp();
  EXPECT_GT(Ranks().front(), 1);
  Advance(5s);
  EXPECT_FALSE(IsShown(u"ToTop"_s) || IsShown(u"ToBottom"_s));
}

TEST_F(LeagueBoard, AFetchThatFailsOrIsCancelledIsSilentAndStartsNoLimit) {
  StartAtRank(2);
  for (const auto& fault : {Fault::Status(500), Fault::Body("null")}) {
    Server().Inject(LeagueBoardTarget, fault);
    Open();
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(Find<ui::Dialog>(), nullptr);
    Tap(u"CloseOverlay"_s);
  }
  Server().Inject(LeagueBoardTarget, Fault::Delay(7s));
  Open();
  Advance(5s);
  Tap(u"TouchBlockCancel"_s);
  Advance(3s);
  EXPECT_THAT(Rows(), IsEmpty());

  Reopen();
  EXPECT_THAT(Ranks(), testing::ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(IsShown(u"PinnedRow"_s));
}

TEST_F(LeagueBoard, TheProfileButtonIsForOthersOutlastsAFailureAndGoesWhenTheListMoves) {
  StartAtRank(5);
  Player().Friends.insert(Server().Accounts().ForDevice("device of rival 1").Id);
  Server().Inject("user/getOtherUserProfile", Fault::Status(500));
  Open();
  Tap(Rows()[4]);
  EXPECT_FALSE(IsShown(u"ShowProfile"_s));

  Tap(Rows()[0]);
  TapAndRest(u"ShowProfile"_s);
  EXPECT_EQ(Find<ui::Dialog>(), nullptr);
  TapAndRest(u"ShowProfile"_s);
  EXPECT_EQ(TextOf(u"AddFriend"_s), Translate(u"Scene/Game/FriendExists"_s));
  Tap(u"PlayerCard/CloseMark"_s);
  Advance(1s);

  Tap(Rows()[1]);
  EXPECT_TRUE(IsShown(u"ShowProfile"_s));
  DragListUp();
  EXPECT_FALSE(IsShown(u"ShowProfile"_s));
}

TEST_F(LeagueBoard, AboveTheLastLeaguesBoundItIsStillThatLeague) {
  Player().Trophy = 150'000;
  Player().Xp = 3000;
  StartAtHome(*this);
  Open();
  EXPECT_EQ(TextOf(u"LeagueHead/Name"_s), Translate(u"Server/League/Legend"_s));
  EXPECT_FALSE(IsShown(u"NextLeague"_s));
  EXPECT_EQ(OwnRankInSight(), 1);
}

TEST_F(LeagueBoard, TenThousandRowsShareAScreenfulOfViewsAndATouchStopsAFastScroll) {
  StartAtRank(3);
  Server().Inject(LeagueBoardTarget, Fault::Edit([](standin::JsonValue& board) {
                    auto& rows = board.at("TopUsers").as_array();
                    rows.clear();
                    for (int rank = 1; rank <= 10'000; ++rank) {
                      rows.emplace_back(standin::JsonObject{{"Rank", rank}, {"Trophy", 2000}});
                    }
                  }));
  Open();
  DragListUp();
  Tap(u"ToBottom"_s);
  Advance(500ms);
  Tap(Find(u"Rows"_s), {0.3, 0.5});
  const auto midway = Ranks();
  Advance(1s);
  EXPECT_EQ(Ranks(), midway);
  EXPECT_LT(midway.back(), 10'000);

  TapAndRest(u"ToBottom"_s);
  EXPECT_EQ(Ranks().back(), 10'000);
  EXPECT_LE(Rows().front()->parentItem()->childItems().size(), 12);
}

}  // namespace
}  // namespace zelmora::test
