/*
 * Drives the dialogs in which the trump is chosen, awaited and announced, and the banner that ends
 * a hand. The fixture opens a dialog through the dialog manager, reaches the running one through
 * ActiveAnnouncement, and collects the suits that the trump signal reports. The waiting dialog
 * borrows the Hakem's seat item, so several tests note its parent and place beforehand and compare
 * them once the dialog has let go. The banner tests run once per language and compare translated
 * text and grabbed pixels.
 */
#include <QQuickWindow>

#include "hokm/table/dialogs/hand_result_dialog.h"
#include "hokm/table/dialogs/trump_select_dialog.h"
#include "platform/particles/particles.h"
#include "platform/scene/stage.h"
#include "ui/ui_test.h"

namespace zelmora::hokm {
namespace {

using ui::DialogType;

class TrumpDialogs : public ui::UiTest {
 protected:
  void AskForTrump(bool noTrumpModes) {
    Dialogs.ShowDialog({.Type = DialogType::TrumpSelect, .AfterShowData = TrumpSelectShowData{noTrumpModes}});
  }
  // Hands the seat item itself to the dialog, which moves it while it waits; nothing is copied.
  void WaitForHakem() {
    Dialogs.ShowDialog({.Type = DialogType::WaitingForTrumpSelect,
                        .BeforeShowData = TrumpSelectionBeforeShowData{.TrumpCallerView = Hakem}});
  }
  // Needs a dialog already open, since it is called on the active announcement. The result has to
  // be awaited to get the announced icon.
  static auto Announce(ETrumpSuit suit) {
    return TrumpSelectionDialogBase::ActiveAnnouncement()->PlayTrumpAnnouncement(suit);
  }

  QQuickItem* Hakem = Make(u"SeatWidget"_s, {{u"x"_s, 40}, {u"y"_s, 800}});
  std::vector<ETrumpSuit> Chosen;

 private:
  struct Ear : Owner {
  } _ear;
  // The initializer runs for its side effect of adding the listener. It stands after Chosen and
  // _ear because members are initialized in order of declaration and the listener uses both.
  bool _listening = [this] {
    core::SignalManager::Get<OnTrumpSelectedSignal>().AddListener(&_ear,
                                                                  [this](ETrumpSuit suit) { Chosen.push_back(suit); });
    return true;
  }();
};

TEST_F(TrumpDialogs, OneSuitCanBeChosenOnceTheEntranceIsOver) {
  AskForTrump(false);
  Advance(1s);
  // One second in, the entrance is still running, so this tap must not choose anything.
  Tap(Find(u"Trump4"_s));
  EXPECT_THAT(Chosen, testing::IsEmpty());
  Advance(1s);
  // The dialog was opened without the no-trump modes, so their icons stay away.
  EXPECT_FALSE(IsShown(u"Trump6"_s));
  Tap(u"Trump2"_s);
  // The second tap comes after a choice has been made and must not send another signal.
  Tap(u"Trump1"_s);
  EXPECT_THAT(Chosen, testing::ElementsAre(ETrumpSuit::Diamonds));
}

TEST_F(TrumpDialogs, ATrumpThatArrivesDuringTheEntranceIsStillAnnounced) {
  const std::pair<ETrumpSuit, QString> modes[]{{ETrumpSuit::TakNaras, u"Ace Naras"_s}, {ETrumpSuit::Seras, u"Saras"_s}};
  // Both moments fall inside the entrance, which the test above shows still refusing taps after 1
  // s.
  for (const Duration head : {50ms, 700ms}) {
    for (const auto& [mode, name] : modes) {
      AskForTrump(true);
      Advance(head);
      // A QPointer turns null if the dialog deletes the icon, so the comparison after the wait
      // fails cleanly instead of holding a dangling pointer.
      const QPointer<QQuickItem> icon = Await(Announce(mode));
      Advance(2s);
      ASSERT_EQ(icon, Find(Format(u"Trump{0}", static_cast<int>(mode))));
      EXPECT_NEAR(Transform(icon).WorldPosition().x(), 0, 1);
      EXPECT_NEAR(Transform(icon).WorldScale().X, 1.5, 0.01);
      EXPECT_EQ(TextOf(u"Message"_s), u"Trump is "_s + name);
      // The announced icon is the same item that could be tapped as a choice, so it has to have
      // stopped taking taps.
      Tap(icon);
      EXPECT_THAT(Chosen, testing::IsEmpty());
    }
  }
}

TEST_F(TrumpDialogs, TheBorrowedSeatComesBackHoweverTheDialogEnds) {
  const QQuickItem* home = Hakem->parentItem();
  const QPointF place = Transform(Hakem).WorldPosition();
  // Each ending starts with the seat already lifted by the loop below.
  const std::vector<std::function<void()>> endings{
      [&] { Dialogs.ClearDialogs(); }, [&] { Dialogs.CloseDialog(DialogType::WaitingForTrumpSelect); },
      [&] { Await(TrumpSelectionDialogBase::ActiveAnnouncement()->AnimateTrumpCallerViewToOriginalPosition()); },
      [&] {
        // The dialog opens again while it still holds the seat and is cleared 300 ms later. The
        // seat must return to its first home, not to the place it had in the dialog.
        WaitForHakem();
        Advance(300ms);
        Dialogs.ClearDialogs();
      },
      [&] {
        const auto announcing = Announce(ETrumpSuit::Spades);
        Advance(300ms);
        Dialogs.ClearDialogs();
        // An announcement cut short still completes, with a null icon, so whoever awaits it is not
        // left hanging.
        EXPECT_EQ(Await(announcing), nullptr);
        EXPECT_FALSE(IsShown(u"Trump4"_s));
      }};
  for (const auto& end : endings) {
    WaitForHakem();
    Advance(1s);
    // Shows that the seat has really been moved to the middle; otherwise the checks after the
    // ending would pass for a seat that never left.
    EXPECT_NEAR(Transform(Hakem).WorldPosition().x(), 0, 1);
    end();
    Advance(1s);
    EXPECT_EQ(Hakem->parentItem(), home);
    EXPECT_EQ(Transform(Hakem).WorldPosition(), place);
    EXPECT_TRUE(Hakem->isVisible());
  }
}

// The announced suit sits under the message and the Hakem above it, whatever shape the window takes meanwhile; the
// Hakem then goes back to where his seat is now.
TEST_F(TrumpDialogs, TheAnnouncementKeepsToItsMessageOnEveryShape) {
  // Measured anew at each call, because the message's frame moves with every resize.
  const auto frameOf = [this] { return Transform(Find(u"Message"_s)->parentItem()).WorldBounds(); };
  const QQuickItem* home = Hakem->parentItem();
  const QPointF place = Transform(Hakem).WorldPosition();
  for (const bool waiting : {true, false}) {
    SCOPED_TRACE(waiting ? "waiting dialog" : "trump dialog");
    if (waiting)
      WaitForHakem();
    else
      AskForTrump(false);
    Advance(1s);
    const QPointer<QQuickItem> suit = Await(Announce(ETrumpSuit::Spades));
    Advance(1s);
    ASSERT_TRUE(suit);
    for (const auto& [size, name] : Shapes) {
      SCOPED_TRACE(size.height());
      Resize(size);
      const QRectF frame = frameOf();
      const QRectF icon = Transform(suit).WorldBounds();
      EXPECT_NEAR(icon.center().x(), frame.center().x(), 1);
      // World y grows upwards, so a rectangle's top() is its lower edge on screen. For a frame
      // from 0 to 100 the icon must end at -40, and the Hakem may start at 140 or higher.
      EXPECT_NEAR(frame.top() - icon.bottom(), 40, 1);
      // The trump dialog does not borrow the seat, so only the icon is compared there.
      if (!waiting) continue;
      const QRectF hakem = Transform(Hakem).WorldBounds();
      EXPECT_NEAR(hakem.center().x(), frame.center().x(), 1);
      EXPECT_GE(hakem.top(), frame.bottom() + 40);
    }
    // The noted place was measured before the loop over the shapes, so the window goes back to the
    // phone's shape before the seat is compared with it.
    Resize(Phone);
    Await(TrumpSelectionDialogBase::ActiveAnnouncement()->AnimateTrumpCallerViewToOriginalPosition());
    EXPECT_EQ(Hakem->parentItem(), home);
    EXPECT_EQ(Transform(Hakem).WorldPosition(), place);
    Dialogs.ClearDialogs();
    Advance(1s);
  }
}

class HandBanners : public TrumpDialogs, public testing::WithParamInterface<ui::LanguageCode> {
 protected:
  HandBanners() {
    ui::GameLocalization::SetLanguage(GetParam());
    // The seat item has no part in these tests and would otherwise stand in the picture.
    Hakem->setVisible(false);
    // The banners stand over a bare table, as over the felt in play. The journeys picture them over the live table.
    Declare(R"(Item {
        anchors.fill: parent
        Picture { anchors.fill: parent; source: "tables/background_0"; fillMode: Picture.Stretch }
        Picture { anchors.centerIn: parent; width: 940; height: 1110; source: "tables/table_0"; fillMode: Picture.Stretch }
    })");
  }
};
INSTANTIATE_TEST_SUITE_P(Languages, HandBanners, testing::Values(ui::LanguageCode::En, ui::LanguageCode::Fa));

TEST_P(HandBanners, EveryKindOfHandResultHasItsBanner) {
  // A lost hand with the status 7 expects the plain losing text, which pins the fallback for a
  // status without a banner of its own.
  const std::vector<std::tuple<bool, WinStatus, QString>> results{
      {true, WinStatus::Normal, u"Win/Normal"_s},       {true, WinStatus::Cot, u"Win/Cot"_s},
      {true, WinStatus::TrumpCot, u"Win/TrumpCot"_s},   {false, WinStatus::Cot, u"Lose/Cot"_s},
      {false, WinStatus::TrumpCot, u"Lose/TrumpCot"_s}, {false, static_cast<WinStatus>(7), u"Lose/Normal"_s}};
  for (auto [isWin, status, key] : results) {
    Show({.Type = DialogType::HandResult, .BeforeShowData = HandResultDialog::HandResultBeforeShowData{isWin, status}});
    // The reveal has settled by 0.82 s, and the sparkles have burnt out by 2.5 s.
    Advance(1s);
    EXPECT_EQ(TextOf(u"Result"_s), ui::GameLocalization::Translate(u"Dialog/HandResult/"_s + key));
  }
}

TEST_P(HandBanners, AWonHandsSparklesLeaveEveryFigureAndItsLabelInSight) {
  Show({.Type = DialogType::HandResult,
        .BeforeShowData = HandResultDialog::HandResultBeforeShowData{true, WinStatus::Normal, 3, 2, 1}});
  Advance(1s);
  const auto label = [](const char16_t* key) { return ui::GameLocalization::Translate(QString::fromUtf16(key)); };
  EXPECT_EQ(TextOf(u"HandScoreCaptions"_s),
            label(u"Scene/Game/Us") + u'\n' + label(u"Dialog/HandResult/Hand") + u'\n' + label(u"Scene/Game/Them"));

  // Each glance compares the figures as drawn with the sparkles and without them, through the whole burst.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    Show({.Type = DialogType::HandResult,
          .BeforeShowData = HandResultDialog::HandResultBeforeShowData{true, WinStatus::Cot, 3, 2, 1}});
    Advance(500ms);
    auto* sparkles = qobject_cast<platform::Particles*>(WaitFor(u"Sparkles"_s));
    ASSERT_NE(sparkles, nullptr);
    // The union covers the score, its captions and the result, and toAlignedRect rounds outwards
    // so that partly covered edge pixels are compared too.
    const QRect figures =
        (DrawnRect(Find(u"HandScore"_s)) | DrawnRect(Find(u"HandScoreCaptions"_s)) | DrawnRect(Find(u"Result"_s)))
            .toAlignedRect();
    // Twelve glances of 80 ms run from 580 ms to 1460 ms after the banner was shown, while
    // sparkles are still alive. The first failure ends the glances, on the remaining shapes as
    // well.
    for (int glance = 0; glance < 12 && !HasFailure(); ++glance) {
      Advance(80ms);
      // Without live sparkles the two pictures would match and prove nothing.
      ASSERT_GT(sparkles->Count(), 0) << "at glance " << glance;
      const QImage with = Stage::Current().Window().grabWindow().copy(figures);
      // No time is advanced between the two grabs, so the sparkles are the only intended
      // difference.
      sparkles->setOpacity(0);
      const QImage without = Stage::Current().Window().grabWindow().copy(figures);
      sparkles->setOpacity(1);
      EXPECT_EQ(with, without) << "a sparkle crosses a figure at " << size.width() << " x " << size.height()
                               << ", glance " << glance;
    }
  }
}

}  // namespace
}  // namespace zelmora::hokm
