#include "core/time/time_handler.h"
#include "journeys/boards/boards_journey.h"
#include "liveops/leaderboard/hill/king_of_the_hill_view.h"
#include "platform/scene/templates.h"

namespace zelmora::test {
namespace {

using records::KOTHEventState;

class KingOfTheHill : public BilingualJourney {};
ZELMORA_IN_BOTH_LANGUAGES(KingOfTheHill);

TEST_P(KingOfTheHill, ShowsItsPodiumAndAsksOnceForNewsWhenTheTimeIsUp) {
  StartAtHome(*this);
  Find(u"ModeSelector"_s)->setVisible(false);
  QQuickItem* home = Find(u"HomePage"_s);
  auto* view = Instantiate<liveops::KingOfTheHillView>(u"KingOfTheHillBoard"_s, home, {{u"y"_s, 400}});
  // Where a page would put it: over what the buttons and the footer leave, on every shape of screen.
  const auto* footer = Find(u"Footer"_s);
  const auto centre = [view, home, footer] {
    constexpr qreal Top = 400;
    constexpr qreal Margin = 40;
    const qreal bottom = home->mapFromItem(footer, QPointF()).y();
    view->setHeight(std::max(view->implicitHeight(), bottom - Top - 2 * Margin));
    view->setX((home->width() - view->width()) / 2);
    view->setY(Top + std::max(0.0, (bottom - Top - view->height()) / 2));
  };
  centre();
  QObject::connect(home, &QQuickItem::widthChanged, view, centre);
  QObject::connect(home, &QQuickItem::heightChanged, view, centre);
  int requests = 0;
  const auto listening = view->OnUpdateKingOfTheHillRequested().Listen([&] { ++requests; });
  records::HokmLeaderboard board{
      .NextReset = core::TimeHandler::UtcNow() + 3s,
      .TopUsers =
          {{.UserId = u"a"_s, .Name = u"Roya"_s, .AvatarId = Server().Accounts().FaceFor("Roya"), .Value = 9},
           {.UserId = u"b"_s, .Name = u"سهراب"_s, .AvatarId = Server().Accounts().FaceFor("سهراب"), .Value = 7}},
      .Prize = {{.ForRank = 1, .Prizes = {{.Data = u"900"_s}}}, {.ForRank = 3, .Prizes = {{.Data = u"300"_s}}}}};

  view->SetData(records::KOTHEventMetaVM{board, KOTHEventState::KingWinTime});
  view->SetLocalPlayerViewData(board.TopUsers[1]);
  EXPECT_EQ(FindAll(u"KingOfTheHill/Player"_s).size(), 2);
  EXPECT_TRUE(TextOf(u"OwnWins"_s).contains(u'7'));
  EXPECT_EQ(TextOf(u"KingOfTheHill/Countdown/Time"_s), u"00:00:03"_s);
  ScreenshotEveryShape(u"boards_hill"_s);
  // On every shape the board takes the height down to the footer, and the podium and its counters stand inside it.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const QRectF board = DrawnRect(view);
    for (const auto& part : {u"KingOfTheHill/Countdown"_s, u"KingOfTheHill/OwnWins"_s, u"KingOfTheHill/Player"_s}) {
      EXPECT_TRUE(board.contains(DrawnRect(Find(part)))) << part.toStdString() << " on " << size.height();
    }
    const qreal footer = PointOf(Find(u"Footer"_s), {0, 0}).y();
    EXPECT_LT(board.bottom(), footer);
    EXPECT_GT(board.bottom(), footer - 60) << "a band under the board on " << size.height();
  }
  Resize(Phone);
  Advance(10s);
  EXPECT_EQ(TextOf(u"KingOfTheHill/Countdown/Time"_s), u"00:00:00"_s);
  EXPECT_EQ(requests, 1);

  board.NextReset = core::TimeHandler::UtcNow() + 51h;
  view->SetData(records::KOTHEventMetaVM{board, KOTHEventState::Cooldown});
  EXPECT_EQ(TextOf(u"KingOfTheHill/Countdown/Time"_s), u"2 "_s + Translate(u"Page/ChestReward/Day"_s));
  EXPECT_TRUE(TextOf(u"KingOfTheHill/Countdown"_s).contains(Translate(u"Page/Home/Table/CooldownTimer"_s)));
  EXPECT_FALSE(IsShown(u"OwnWins"_s));

  view->SetData(records::KOTHEventMetaVM{std::nullopt, KOTHEventState::Deactive});
  EXPECT_FALSE(IsShown(u"KingOfTheHill/Countdown"_s));
  EXPECT_THROW(view->SetState(static_cast<KOTHEventState>(3)), std::invalid_argument);
}

}  // namespace
}  // namespace zelmora::test
