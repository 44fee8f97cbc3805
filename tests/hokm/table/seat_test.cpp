#include <QQuickWindow>

#include "hokm/table/dialogs/trump_selection_dialog_base.h"
#include "hokm/table/seats/player_controller.h"
#include "platform/tween/transform.h"
#include "ui/blocker/touch_block.h"
#include "ui/ui_test.h"

namespace zelmora::hokm {
namespace {

using ui::DialogType;

class HokmSeat : public ui::UiTest {
 protected:
  HokmSeat() {
    Services.Make<session::AnalyticsManager>();
    Services.Bind<ui::ITouchBlock>(*Make<ui::TouchBlock>(u"TouchBlockLayer"_s));
    Seat = Declare<PlayerController>(R"(
import Kesharo.Hokm
HokmSeat {
    objectName: "RightSeat"
    place: Qt.point(380, 0)
    deck: DeckController {}
    messageSection: SeatMessages {}
    playedCardSlot: Item {}
    trumpCallerCardSlot: Item {}
})");
    Seat->Init({1, 1}, Player(u"u-homa"_s, u"Homa"_s, 104), false);
    Advance(2s);
  }

  static records::MatchParticipant Player(const QString& id, const QString& name, int avatar) {
    return {.userId = id, .playerIndex = 3, .metaData = records::UserVM{.name = name, .avatar_id = avatar}};
  }
  QQuickItem* Portrait() { return Seat->Widget()->property("portraitImage").value<QQuickItem*>(); }
  QString PortraitSource() { return Portrait()->property("source").toString(); }
  /// How many items the window draws that the test picks; a picked item's own parts are not counted again.
  int Drawn(const std::function<bool(QQuickItem*)>& picked) {
    int drawn = 0;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      if (!item->isVisible() || item->opacity() <= 0) return;
      if (picked(item)) {
        ++drawn;
        return;
      }
      for (QQuickItem* child : item->childItems()) visit(child);
    };
    visit(Window.Window().contentItem());
    return drawn;
  }

  PlayerController* Seat = nullptr;
};

TEST_F(HokmSeat, ShowsTheLiftedHakemOnceAndTakesHimHomeHoweverTheWaitEnds) {
  const QString portrait = PortraitSource();
  const QPointF home = Transform(Seat->Widget()).WorldPosition();
  const auto wait = [this] {
    Dialogs.ShowDialog({.Type = DialogType::WaitingForTrumpSelect,
                        .BeforeShowData = TrumpSelectionBeforeShowData{.TrumpCallerView = Seat->Widget()}});
    Advance(1s);
  };
  // Every way in which the waiting dialog lets the Hakem go.
  const std::vector<std::pair<const char*, std::function<void()>>> endings{
      {"the trump announced",
       [this] {
         Await(TrumpSelectionDialogBase::ActiveAnnouncement()->AnimateTrumpCallerViewToOriginalPosition());
         Dialogs.CloseDialog(DialogType::WaitingForTrumpSelect);
       }},
      // A card played before the announcement.
      {"the dialog closed", [this] { Dialogs.CloseDialog(DialogType::WaitingForTrumpSelect); }},
      // A reconnection's sync, the match's end and leaving the table all clear the dialogs.
      {"the dialogs cleared", [this] { Dialogs.ClearDialogs(); }},
  };
  for (const auto& [ending, end] : endings) {
    SCOPED_TRACE(ending);
    wait();
    // A resumed room opens the dialog again over the first one.
    wait();
    ASSERT_NE(Seat->Widget()->parentItem(), Seat);
    EXPECT_GT(QLineF(Transform(Seat->Widget()).WorldPosition(), home).length(), 100);
    // Above the message only: the seat below stays empty meanwhile.
    EXPECT_EQ(Drawn([&](QQuickItem* item) { return item->property("source").toString() == portrait; }), 1);
    EXPECT_EQ(Drawn([](QQuickItem* item) { return item->property("text").toString() == u"Homa"_s; }), 1);
    EXPECT_EQ(Drawn([&](QQuickItem* item) {
                return Seat->isAncestorOf(item) && !item->property("text").toString().isEmpty();
              }),
              0);

    end();
    Advance(1s);
    EXPECT_EQ(Seat->Widget()->parentItem(), Seat);
    EXPECT_TRUE(Seat->Widget()->isVisible());
    EXPECT_EQ(Transform(Seat->Widget()).WorldPosition(), home);
    EXPECT_EQ(Transform(Seat->Widget()).Scale(), platform::Scale2D(1));
    EXPECT_EQ(Drawn([&](QQuickItem* item) { return item->property("source").toString() == portrait; }), 1);
    EXPECT_TRUE(IsShown(u"RightSeat/NamePlate"_s));
  }
}

TEST_F(HokmSeat, APlayerWhoLeftIsMarkedUntilSomebodyElseSitsThere) {
  for (const auto language : {ui::LanguageCode::En, ui::LanguageCode::Fa}) {
    ui::GameLocalization::SetLanguage(language);
    Seat->Init({1, 1}, Player(u"u-homa"_s, u"Homa"_s, 104), false);
    EXPECT_FALSE(IsShown(u"RightSeat/LeftMark"_s));
    EXPECT_FALSE(Portrait()->property("picture").value<QObject*>()->property("grayscale").toBool());

    Seat->OnPlayerDC();
    Advance(500ms);
    EXPECT_TRUE(IsShown(u"PlayerLeftToast"_s));
    EXPECT_EQ(TextOf(u"RightSeat/LeftMark"_s), ui::GameLocalization::Translate(u"Scene/Game/SeatLeft"_s));
    EXPECT_TRUE(Portrait()->property("picture").value<QObject*>()->property("grayscale").toBool());
    // The toast goes; the mark stays, also when the seat is bound again to the same player, as a resumed room does.
    Advance(4s);
    EXPECT_FALSE(IsShown(u"PlayerLeftToast"_s));
    Seat->Init({1, 1}, Player(u"u-homa"_s, u"Homa"_s, 104), false);
    EXPECT_TRUE(IsShown(u"RightSeat/LeftMark"_s));
    EXPECT_EQ(TextOf(u"RightSeat/NamePlate"_s), u"Homa"_s);

    Seat->Init({1, 1}, Player(u"bot-7"_s, u"Arash"_s, 105), false);
    EXPECT_FALSE(IsShown(u"RightSeat/LeftMark"_s));
    EXPECT_FALSE(Seat->HasLeft());
  }
  EXPECT_EQ(ui::GameLocalization::Translate(u"Scene/Game/SeatLeft"_s), u"خارج شد"_s);
}

TEST_F(HokmSeat, APlayerWhoLeftIsStillLitOnTurnAndMarkedWhileTheWaitingDialogShowsHim) {
  const auto nameColour = [this] {
    return Seat->Widget()->property("nameText").value<QQuickItem*>()->property("color");
  };
  Seat->Widget()->SetActive(true);
  Advance(300ms);
  const QVariant litName = nameColour();
  const QVariant litTint = Seat->Widget()->property("tint");
  Seat->Widget()->SetActive(false);

  Seat->OnPlayerDC();
  Advance(4s);
  // Whoever plays on in the seat has the turn like anybody else: the name stays readable on the lit plate.
  Seat->Widget()->SetActive(true);
  Advance(300ms);
  EXPECT_EQ(nameColour(), litName);
  EXPECT_EQ(Seat->Widget()->property("tint"), litTint);
  EXPECT_TRUE(IsShown(u"RightSeat/LeftMark"_s));
  Seat->Widget()->SetActive(false);

  Dialogs.ShowDialog({.Type = DialogType::WaitingForTrumpSelect,
                      .BeforeShowData = TrumpSelectionBeforeShowData{.TrumpCallerView = Seat->Widget()}});
  Advance(1s);
  // The lifted Hakem carries his mark; his empty seat none.
  EXPECT_NE(Seat->Widget()->parentItem(), Seat);
  ASSERT_EQ(FindAll(u"LeftMark"_s).size(), 1U);
  EXPECT_FALSE(Seat->isAncestorOf(Find(u"LeftMark"_s)));
}

}  // namespace
}  // namespace zelmora::hokm
