/*
 * Checks how a TouchBlock layer holds the screen during a wait, in three uses: RunAsync around a
 * piece of work, Begin for a session that the caller ends, and ManualShow with ManualHide. The
 * coroutines before the fixture serve as the work and take their cancellation token last, so that
 * std::bind_front can fix the other arguments and leave the token to RunAsync. The tests step the
 * time with Advance, then look at the layer, the cancel button and the outcome: the work's own
 * result, false or 0 when it was stopped early, or its exception.
 */
#include "ui/blocker/touch_block.h"

#include <QTcpServer>

#include "platform/net/http_client.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/text/custom_text.h"
#include "ui/ui_test.h"

namespace zelmora::ui {
namespace {

// The 60 s limit lies far beyond the test's five seconds, so it is the cancel that ends the
// request there.
Task<> Fetch(quint16 port, CancellationToken cancel) {
  co_await SendHttp({.Url = u"http://127.0.0.1:%1/"_s.arg(port), .Timeout = 60s}, cancel);
}

// Seven can be told apart from 0, which a cancelled run of this type yields.
Task<int> AnswerAfter(Duration delay, CancellationToken cancel) {
  co_await Delay(delay, cancel);
  co_return 7;
}

Task<> Fail(CancellationToken /*cancel*/) {
  co_await NextFrame();
  throw std::runtime_error("refused");
}

Task<> Keep(CancellationToken* kept, CancellationToken cancel) {
  *kept = cancel;
  co_await Delay(1s, cancel);
}

class TouchBlocker : public UiTest {
 public:
  TouchBlock& Block = *Make<TouchBlock>(u"TouchBlockLayer"_s);
  const QString Cancel = u"TouchBlockCancel"_s;
};

TEST_F(TouchBlocker, WorkAgainstAHangingServerBlocksTapsOffersCancelAtFiveSecondsAndReportsFalse) {
  QTcpServer silent;
  // Nothing here answers a connection, so the request hangs.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  Show(MessageBoxRequest(u"beneath"_s));
  const auto run = Block.RunAsync(std::bind_front(Fetch, silent.serverPort()));

  Tap(Find(u"CloseButton"_s));
  EXPECT_TRUE(Dialogs.IsDialogShowing(DialogType::MessageBox));
  // No delay was passed to RunAsync, so its default applies: at 4999 ms there is no button yet, at
  // 5000 ms there is.
  Advance(4999ms);
  EXPECT_FALSE(IsShown(Cancel));
  Advance(1ms);
  ASSERT_TRUE(IsShown(Cancel));

  Tap(Cancel);
  EXPECT_FALSE(Await(run, 1s));
  Tap(u"CloseButton"_s);
  EXPECT_FALSE(Dialogs.IsDialogShowing(DialogType::MessageBox));
}

TEST_F(TouchBlocker, TheWaitItsTextAndItsCancelSitOnACardOfTheirOwn) {
  // A scene starts with a layer that has built none of its looks.
  EXPECT_FALSE(Block.findChild<QQuickItem*>(u"TouchBlockCard"_s));
  for (const QString& text : {QString(), u"Please wait..."_s}) {
    Block.ManualShow(text);
    Advance(500ms);
    const QRectF card = DrawnRect(WaitFor(u"TouchBlockCard"_s));
    EXPECT_TRUE(card.contains(DrawnRect(Find(u"TouchBlockSpinner"_s)))) << text.toStdString();
    if (!text.isEmpty()) EXPECT_TRUE(card.contains(DrawnRect(Find<CustomText>()))) << text.toStdString();
    Block.ManualHide();
  }
  const auto session = Block.Begin(u"Please wait..."_s, 0s);
  Advance(500ms);
  EXPECT_TRUE(DrawnRect(WaitFor(u"TouchBlockCard"_s)).contains(DrawnRect(WaitFor(Cancel))));
}

TEST_F(TouchBlocker, ANewSessionCancelsTheOldOneAndKeepsTheLayer) {
  const auto first = Block.RunAsync(std::bind_front(AnswerAfter, 10s));
  Advance(4s);
  const auto second = Block.RunAsync(std::bind_front(AnswerAfter, 3s));
  EXPECT_EQ(first.Result(), 0);
  // Six seconds have passed since the first run began, but only two of the second: the five
  // seconds to the cancel button count anew.
  Advance(2s);
  EXPECT_TRUE(Block.isVisible());
  EXPECT_FALSE(IsShown(Cancel));
  EXPECT_EQ(Await(second), 7);
  EXPECT_FALSE(Block.isVisible());
}

TEST_F(TouchBlocker, AFailureIsPassedOnAfterTheLayerHasGone) {
  EXPECT_THROW(Await(Block.RunAsync(Fail)), std::runtime_error);
  EXPECT_FALSE(Block.isVisible());
}

TEST_F(TouchBlocker, CancelRemovesTheLayerAtOnceOnlyUnderBegin) {
  auto session = Block.Begin({}, 0s);
  Tap(Cancel);
  EXPECT_TRUE(session.Token().IsCancellationRequested());
  EXPECT_FALSE(Block.isVisible());

  // This work ignores its token, so a tap on cancel can't stop it. The layer then stays for the
  // full 3 s, and the run reports true because the work reached its end.
  const auto deaf = Block.RunAsync([](const CancellationToken&) { return Delay(3s); }, {}, 0s);
  // Ending the older session must not take down the layer that the run now holds.
  session.Dispose();
  Tap(Cancel);
  EXPECT_TRUE(Block.isVisible());
  EXPECT_TRUE(Await(deaf));
}

TEST_F(TouchBlocker, ASessionThatHasEndedLeavesNoLiveTokenBehind) {
  CancellationToken kept;
  // The work ends by itself after 1 s and reports true, yet the token it copied out is cancelled
  // afterwards.
  EXPECT_TRUE(Await(Block.RunAsync(std::bind_front(Keep, &kept))));
  EXPECT_TRUE(kept.IsCancellationRequested());

  auto session = Block.Begin({}, 5s);
  const CancellationToken begun = session.Token();
  session.Dispose();
  EXPECT_TRUE(begun.IsCancellationRequested());
  EXPECT_FALSE(Block.isVisible());

  // The session that took the layer over keeps its token while the replaced one ends.
  auto replaced = Block.Begin({}, 5s);
  auto current = Block.Begin({}, 5s);
  replaced.Dispose();
  EXPECT_FALSE(current.Token().IsCancellationRequested());
  EXPECT_TRUE(Block.isVisible());
}

TEST_F(TouchBlocker, TheGamesWaitReadsInEitherLanguageOverTheDimmedScreenThatItHolds) {
  Make(u"Backdrop"_s)->setZ(-1);
  for (const auto language : {LanguageCode::En, LanguageCode::Fa}) {
    GameLocalization::SetLanguage(language);
    const QString text = GameLocalization::Translate(u"Alert/PleaseWait"_s);
    Block.ManualShow(text);
    Advance(500ms);
    EXPECT_EQ(Find<CustomText>()->DisplayText(), text);
    EXPECT_TRUE(DrawnRect(Find(u"TouchBlockCard"_s)).contains(DrawnRect(Find<CustomText>())));
    ScreenshotEveryShape(u"touch_block"_s);
    Block.ManualHide();
  }
}

/// The mean grey, from 0 to 255, of what the window shows inside the rectangle.
double Lightness(const QImage& frame, QRectF area) {
  const QImage pixels = frame.convertToFormat(QImage::Format_RGB32).copy(area.toAlignedRect());
  double sum = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) sum += qGray(line[x]);
  }
  // A null image has no pixels to divide by, so it counts as 0.
  return pixels.isNull() ? 0 : sum / (static_cast<double>(pixels.width()) * pixels.height());
}

// A dialog that waits under the blocker stays as bright as it was: its own shade does the dimming. Should the dialog
// go while the wait goes on, the blocker's veil takes the screen over in that very frame.
TEST_F(TouchBlocker, ADialogWaitingUnderItStaysBrightAndTheScreenStaysDimmedWhenItGoes) {
  Make(u"Backdrop"_s)->setZ(-1);
  Show(MessageBoxRequest(u"beneath"_s));
  // Its button, which the wait's card leaves clear.
  const QRectF box = DrawnRect(Find(u"CloseButton"_s));
  const QRectF beneath(QPointF(0, Phone.height() * 0.93), QPointF(Phone.width(), Phone.height()));
  const double bright = Lightness(Grab(), box);
  const double dimmed = Lightness(Grab(), beneath);
  const auto run = Block.RunAsync(std::bind_front(AnswerAfter, 3s));
  // This loop and the next last 30 x 33 = 990 ms each, so the 3 s of work outlast them both.
  for (int frame = 0; frame < 30; ++frame) {
    const QImage shown = Grab();
    EXPECT_NEAR(Lightness(shown, box), bright, 1) << "Frame " << frame << " darkens the dialog.";
    EXPECT_NEAR(Lightness(shown, beneath), dimmed, 1) << "Frame " << frame;
    Advance(33ms);
  }
  Dialogs.CloseDialog(DialogType::MessageBox);
  for (int frame = 0; frame < 30; ++frame) {
    // Darker is allowed here, brighter is not, from the first frame after the close.
    EXPECT_LE(Lightness(Grab(), beneath), dimmed + 1) << "Frame " << frame << " after the dialog lets the screen show.";
    Advance(33ms);
  }
  EXPECT_EQ(Await(run), 7);
}

TEST_F(TouchBlocker, HidingOrDestroyingItCancelsTheWork) {
  const auto hidden = Block.RunAsync(std::bind_front(AnswerAfter, 10s));
  // The result is read with no time passed, so the cancel must take effect inside the call.
  Block.ManualHide();
  EXPECT_EQ(hidden.Result(), 0);

  const auto destroyed = Block.RunAsync(std::bind_front(AnswerAfter, 10s));
  Block.Destroy();
  EXPECT_EQ(destroyed.Result(), 0);
}

}  // namespace
}  // namespace zelmora::ui
