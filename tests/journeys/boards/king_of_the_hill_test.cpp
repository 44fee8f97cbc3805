#include <algorithm>
#include <optional>

#include "core/time/time_handler.h"
#include "journeys/boards/boards_journey.h"
#include "liveops/leaderboard/hill/king_of_the_hill_view.h"
#include "platform/scene/templates.h"
#include "ui/text/custom_text.h"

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
  const bool english = GetParam() == Tongue::English;
  const auto user = [&](const char* id, const char* englishName, const char* persianName, int wins) {
    const std::string name = english ? englishName : persianName;
    return records::LeaderBoardUser{.UserId = QString::fromUtf8(id),
                                    .Name = QString::fromStdString(name),
                                    .AvatarId = Server().Accounts().FaceFor(name),
                                    .Value = wins};
  };
  const auto coins = [](int rank, const char* amount) {
    return records::LeaderBoardPrizeViewModel{.ForRank = rank, .Prizes = {{.Data = QString::fromUtf8(amount)}}};
  };
  records::HokmLeaderboard board{
      .NextReset = core::TimeHandler::UtcNow() + 3s,
      .TopUsers = {user("a", "Roya", "رؤیا", 9), user("b", "Sohrab", "سهراب", 7), user("c", "Shirin", "شیرین", 6)},
      .Prize = {coins(1, "900"), coins(2, "600"), coins(3, "300")}};

  view->SetData(records::KOTHEventMetaVM{board, KOTHEventState::KingWinTime});
  // The player is below the podium, with fewer wins than the third.
  view->SetLocalPlayerViewData(records::LeaderBoardUser{
      .UserId = QString::fromStdString(Player().Id), .Name = QString::fromStdString(Player().Name), .Value = 4});
  // Each stands on the step of their rank, the first highest, with their wins and the prize of that rank.
  // What the player reads: each visible text as drawn, in Persian with Persian digits.
  const auto shown = [](QQuickItem* item) {
    QStringList texts;
    auto parts = item->findChildren<ui::CustomText*>();
    if (auto* own = qobject_cast<ui::CustomText*>(item)) parts.prepend(own);
    for (const ui::CustomText* part : parts) {
      if (part->isVisible()) texts.append(part->DisplayText());
    }
    return texts;
  };
  const auto digits = [english](QString text) {
    for (QChar& character : text) {
      if (!english && character.isDigit()) character = QChar(u'۰' + character.digitValue());
    }
    return text;
  };
  const auto places = FindAll(u"KingOfTheHill/Player"_s);
  ASSERT_EQ(places.size(), 3);
  qreal above = -1;
  for (std::size_t rank = 0; rank < places.size(); ++rank) {
    const auto& rival = board.TopUsers[rank];
    const auto& prize = board.Prize[rank];
    const auto place = std::ranges::find_if(
        places, [&](QQuickItem* player) { return TextOf(player->parentItem()).split(u'\n').contains(rival.Name); });
    ASSERT_NE(place, places.end()) << rival.Name.toStdString();
    const QStringList texts = shown((*place)->parentItem());
    EXPECT_TRUE(texts.contains(digits(QString::number(rival.Value)))) << texts.join(u' ').toStdString();
    EXPECT_TRUE(texts.contains(digits(prize.Prizes.front().Data))) << texts.join(u' ').toStdString();
    const qreal top = PointOf(*place, {0, 0}).y();
    EXPECT_GT(top, above) << rival.Name.toStdString();
    above = top;
  }
  EXPECT_TRUE(shown(Find(u"OwnWins"_s)).contains(digits(u"4"_s))) << shown(Find(u"OwnWins"_s)).join(u' ').toStdString();
  EXPECT_EQ(shown(Find(u"KingOfTheHill/Countdown/Time"_s)), QStringList{digits(u"00:00:03"_s)});
  ScreenshotEveryShape(u"boards_hill"_s);
  // On every shape the view takes the height down to the footer, its panel fills it, and the podium and its counters
  // stand inside the panel. What a taller place has past a phone's goes first to a larger podium, then in equal
  // parts, each only so far, to the bands above the podium, between it and the counters, and under them, and the
  // rest to taller steps, whose fronts then show the medal of their rank under the pills.
  struct Bands {
    qreal place, podium, above, between, below;
  };
  constexpr qreal MostBandGrowth = 60;  // canvas units
  std::optional<Bands> onPhone;
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    LayOut();
    const QRectF place = view->mapRectToScene(view->boundingRect());
    const QRectF board = DrawnRect(Find(u"KingOfTheHill/Board"_s));
    const qreal unit = place.width() / view->width();
    for (const auto& part : {u"KingOfTheHill/Countdown"_s, u"KingOfTheHill/OwnWins"_s, u"KingOfTheHill/Player"_s}) {
      EXPECT_TRUE(board.contains(DrawnRect(Find(part)))) << part.toStdString() << " on " << size.height();
    }
    const qreal footer = PointOf(Find(u"Footer"_s), {0, 0}).y();
    EXPECT_LT(place.bottom(), footer);
    EXPECT_GT(place.bottom(), footer - 60) << "a band under the place on " << size.height();
    EXPECT_NEAR(board.top(), place.top(), unit) << size.height();
    EXPECT_NEAR(board.bottom(), place.bottom(), 2 * unit) << size.height();

    // The steps and the places that stand on them.
    QQuickItem* steps = Find(u"KingOfTheHill/Player"_s)->parentItem()->parentItem();
    const QRectF podium = DrawnRect(steps);
    const QRectF counters = DrawnRect(Find(u"KingOfTheHill/Countdown"_s)) | DrawnRect(Find(u"KingOfTheHill/OwnWins"_s));
    const Bands bands{.place = place.height(),
                      .podium = podium.height(),
                      .above = podium.top() - board.top(),
                      .between = counters.top() - podium.bottom(),
                      .below = board.bottom() - counters.bottom()};
    const auto medals = FindAll(u"KingOfTheHill/Medal"_s);
    for (QQuickItem* medal : medals) {
      const QRectF drawn = DrawnRect(medal);
      // The pills: what the place shows under its feet, on the step.
      QQuickItem* standing = medal->parentItem();
      for (QQuickItem* part : standing->childItems()) {
        if (part != medal && part->isVisible() && part->y() >= standing->height()) {
          EXPECT_GT(drawn.top(), DrawnRect(part).bottom()) << size.height();
        }
      }
      EXPECT_LT(drawn.bottom(), podium.bottom() - 20 * unit) << "a medal on the stars on " << size.height();
    }
    if (!onPhone) {
      ASSERT_EQ(size, Phone);
      EXPECT_TRUE(medals.empty()) << "the steps' fronts have no room for medals on a phone";
      onPhone = bands;
      continue;
    }
    const qreal grownAbove = bands.above - onPhone->above;
    EXPECT_LE(grownAbove, MostBandGrowth * unit + 1) << "above the podium on " << size.height();
    EXPECT_NEAR(bands.between - onPhone->between, grownAbove, 1)
        << "between the podium and the counters on " << size.height();
    EXPECT_NEAR(bands.below - onPhone->below, grownAbove, 1) << "under the counters on " << size.height();
    // Nothing is left over: what the bands do not take, the podium does.
    EXPECT_NEAR(bands.podium - onPhone->podium + 3 * grownAbove, bands.place - onPhone->place, 2)
        << "height left unused on " << size.height();
    if (size == TallPhone) {
      EXPECT_GT(bands.podium, 1.2 * onPhone->podium) << "the podium hardly grows on a tall phone";
      EXPECT_EQ(medals.size(), 3) << "the steps' fronts stay bare on a tall phone";
    }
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
  board.TopUsers.pop_back();
  view->UpdateUI(board);
  EXPECT_EQ(FindAll(u"KingOfTheHill/Player"_s).size(), 2);

  view->SetData(records::KOTHEventMetaVM{std::nullopt, KOTHEventState::Deactive});
  EXPECT_FALSE(IsShown(u"KingOfTheHill/Countdown"_s));
  EXPECT_THROW(view->SetState(static_cast<KOTHEventState>(3)), std::invalid_argument);
}

}  // namespace
}  // namespace zelmora::test
