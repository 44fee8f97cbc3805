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

  PlayerController* Seat = nullptr;
};

TEST_F(HokmSeat, KeepsTheHakemsFaceWhileTheWaitingDialogBorrowsTheWidgetAndTakesItBack) {
  EXPECT_FALSE(IsShown(u"RightSeat/StandIn"_s));
  const QPointF home = Transform(Seat->Widget()).WorldPosition();
  Dialogs.ShowDialog({.Type = DialogType::WaitingForTrumpSelect,
                      .BeforeShowData = TrumpSelectionBeforeShowData{.TrumpCallerView = Seat->Widget()}});
  Advance(1s);
  ASSERT_NE(Seat->Widget()->parentItem(), Seat);
  EXPECT_GT(QLineF(Transform(Seat->Widget()).WorldPosition(), home).length(), 100);
  // The seat shows the same face and name, where the widget stood.
  ASSERT_TRUE(IsShown(u"RightSeat/StandIn"_s));
  EXPECT_EQ(Find(u"StandIn/Portrait"_s)->property("source").toString(), PortraitSource());
  EXPECT_EQ(TextOf(u"StandIn/Name"_s), u"Homa"_s);
  EXPECT_EQ(DrawnRect(Find(u"StandIn/Portrait"_s)).center(), Seat->mapRectToScene(Seat->boundingRect()).center());

  Await(TrumpSelectionDialogBase::ActiveAnnouncement()->AnimateTrumpCallerViewToOriginalPosition());
  EXPECT_EQ(Seat->Widget()->parentItem(), Seat);
  EXPECT_FALSE(IsShown(u"RightSeat/StandIn"_s));
  EXPECT_EQ(Transform(Seat->Widget()).WorldPosition(), home);

  // However the dialog ends, the face is shown once only.
  Dialogs.ShowDialog({.Type = DialogType::WaitingForTrumpSelect,
                      .BeforeShowData = TrumpSelectionBeforeShowData{.TrumpCallerView = Seat->Widget()}});
  Advance(1s);
  EXPECT_TRUE(IsShown(u"RightSeat/StandIn"_s));
  Dialogs.ClearDialogs();
  Advance(300ms);
  EXPECT_FALSE(IsShown(u"RightSeat/StandIn"_s));
  EXPECT_TRUE(IsShown(u"RightSeat/NamePlate"_s));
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
  ASSERT_TRUE(IsShown(u"RightSeat/StandIn"_s));
  EXPECT_TRUE(IsShown(u"StandIn/LeftMark"_s)) << "The face left at the seat keeps the mark too.";
}

}  // namespace
}  // namespace zelmora::hokm
