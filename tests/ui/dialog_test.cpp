/*
 * Drives the dialog manager through a test window and checks which messages can be seen, which
 * dialogs stay open and in what order they close. Boxes made by ShowBox append their names to Log
 * as they close, so a string such as "CBA" is a closing order, while Visible reads the messages on
 * screen and Alive counts the items left in the dialog layer. Shades and toasts are checked by
 * stepping time with Advance. One test builds a manager of its own, with a factory whose dialog
 * closes itself, and the last ones follow button behaviours from a tap to their effect.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include <QLoggingCategory>
#include <QScopeGuard>

#include "platform/tween/transform.h"
#include "ui/dialogs/dialog_black_shade.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/dialogs/simple_dialog.h"
#include "ui/navigation/navigation_signals.h"
#include "ui/sample_toast.h"
#include "ui/ui_test.h"

namespace zelmora::ui {
namespace {

using enum DialogShow;
using records::ButtonBehaviour;
using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public UiTest {
 public:
  // The toast type has to be known to QML before a test asks for one.
  Dialogs() { SampleToast::Register(); }

  /// A box that logs its name when it closes.
  void ShowBox(const QString& name, DialogShow placement) {
    // The name is captured by value, because the callback runs long after ShowBox has returned.
    Show({.DialogShow = placement,
          .BeforeShowData = MessageBoxShowData{.Message = name, .OnDialogClosed = [this, name] { Log += name; }}});
  }

  /// The messages that can be seen, from the bottom up.
  QString Visible() {
    QString messages;
    // The texts are joined without a separator, so with one-letter names "BC" means that C lies
    // over B.
    for (const auto* message : FindAll(u"Message"_s)) messages += message->property("text").toString();
    return messages;
  }

  // Counts dialogs whether or not they can be seen, unlike Visible. The 100 ms come first, to give
  // closed dialogs time to leave the layer.
  int Alive() {
    Advance(100ms);
    return static_cast<int>(Window.Layer(DrawOrder::Dialogs)->childItems().size());
  }

  // Inside this class the plain name Dialogs means the class itself, so the base's member needs
  // its qualifier and another name.
  IDialogManager& Manager = UiTest::Dialogs;
  QString Log;
};

// One way of placing box C when B is current and A is hidden beneath it, with what should follow.
struct Placement {
  DialogShow Mode;
  QString Visible;
  // What Log holds right after C was requested: the boxes that the request itself closed.
  QString ClosedByPlacing;
  /// What "Ok" on the top box closes, again and again.
  QString ClosingOrder;
};

class Placements : public Dialogs, public testing::WithParamInterface<Placement> {};

TEST_P(Placements, OverAHiddenAndACurrentDialog) {
  ShowBox(u"A"_s, STACK);
  ShowBox(u"B"_s, STACK);
  ShowBox(u"C"_s, GetParam().Mode);
  EXPECT_EQ(Visible(), GetParam().Visible);
  // The exchange also empties Log, so the closing order below holds only what the taps close.
  EXPECT_EQ(std::exchange(Log, {}), GetParam().ClosedByPlacing);

  while (IsShown(u"CloseButton"_s)) Tap(u"CloseButton"_s);
  EXPECT_EQ(Log, GetParam().ClosingOrder);
  EXPECT_EQ(Alive(), 0);
}

// REPLACE_CURRENT closes B at once, so the taps close C and then A. With
// DONT_SHOW_IF_OTHERS_SHOWING C never appears, not even after B has gone, and its callback never
// runs. The last two modes leave B in sight under C, but A stays hidden.
INSTANTIATE_TEST_SUITE_P(Modes, Placements,
                         testing::Values(Placement{REPLACE_CURRENT, u"C"_s, u"B"_s, u"CA"_s},
                                         Placement{DONT_SHOW_IF_OTHERS_SHOWING, u"B"_s, {}, u"BA"_s},
                                         Placement{STACK, u"C"_s, {}, u"CBA"_s},
                                         Placement{SHOW_PREVIOUS, u"BC"_s, {}, u"CBA"_s},
                                         Placement{STACK_ON_TOP, u"BC"_s, {}, u"CBA"_s}));

TEST_F(Dialogs, OverlappingToastsLeaveTheDialogsBeneathReachable) {
  ShowBox(u"A"_s, STACK);
  ShowBox(u"B"_s, STACK);
  Show(SampleToast::Request(u"first"_s));
  Show(SampleToast::Request(u"second"_s));
  // A box under a toast is still open but does not count as showing.
  EXPECT_FALSE(Manager.IsDialogShowing(DialogType::MessageBox));
  EXPECT_TRUE(Manager.IsDialogOpen(DialogType::MessageBox));
  // Long enough for both toasts to leave; B must then be the current dialog again, and A must
  // still wait beneath it.
  Advance(6s);

  EXPECT_TRUE(Manager.IsDialogShowing(DialogType::MessageBox));
  Tap(u"CloseButton"_s);
  EXPECT_EQ(Visible(), u"A"_s);
  Tap(u"CloseButton"_s);
  EXPECT_FALSE(Manager.IsDialogOpen(DialogType::MessageBox));
}

TEST_F(Dialogs, OnlyAToastsShadeLetsTapsThroughAndItLeavesAfterSixSeconds) {
  int taps = 0;
  auto* button = Declare<CustomButton>("GameButton { y: 1700 }");
  const auto listening = button->OnButtonClicked.Listen([&] { ++taps; });
  ShowBox(u"A"_s, STACK);
  Tap(button);
  EXPECT_EQ(taps, 0);
  // Takes the box and its shade away, so that the next tap meets the toast's shade alone.
  Manager.CloseDialog(DialogType::MessageBox);

  Show(SampleToast::Request(u"hello"_s));
  Tap(button);
  EXPECT_EQ(taps, 1);
  Advance(5s);
  // After 5 s the toast has not moved. By 5.6 s it has slid more than 400 down, and after 200 ms
  // more, with the 100 ms of Alive, its item is gone.
  EXPECT_EQ(Transform(Find(u"Toast"_s)).Offset(), QPointF());
  Advance(600ms);
  EXPECT_GT(Transform(Find(u"Toast"_s)).Offset().y(), 400);
  Advance(200ms);
  EXPECT_EQ(Alive(), 0);
}

/// Gives up while it is being prepared.
class SelfClosingDialog : public Dialog {
 public:
  DialogType GetDialogType() const override { return DialogType::Welcome; }
  Task<> OnBeforeShow(IBeforeShowData /*data*/) override {
    // Closing here comes before the manager has placed the dialog, which is the moment the test is
    // after.
    Close();
    return {};
  }
};

class FactoryWithSelfClosingDialog : public IDialogFactory {
 public:
  Dialog* Create(DialogType type) override {
    // The usual factory is a temporary, gone before the dialog it made is used.
    if (type != DialogType::Welcome) return DialogFactory().Create(type);
    return AddComponent<SelfClosingDialog>(Stage::Current().Layer(DrawOrder::Dialogs));
  }
};

// Box A is placed first, then four requests come to nothing: a dialog that closes itself, a number
// as data, a toast without data and a type that cannot be made. The first ends quietly and the
// others throw. A must stay current, and the count of one shows that no half-made dialog is left
// in the layer.
TEST_F(Dialogs, OneThatClosesItselfOrFailsBeforeShowingIsNotPlaced) {
  DialogManager manager(std::make_unique<FactoryWithSelfClosingDialog>());
  Await(manager.ShowDialog(MessageBoxRequest(u"A"_s)));

  Await(manager.ShowDialog({.Type = DialogType::Welcome, .DialogShow = STACK}));
  EXPECT_THROW(Await(manager.ShowDialog({.Type = DialogType::Simple, .BeforeShowData = 7})), std::invalid_argument);
  EXPECT_THROW(Await(manager.ShowDialog(DialogType::Toast_PWF)), std::invalid_argument);
  EXPECT_THROW(Await(manager.ShowDialog(static_cast<DialogType>(4))), std::runtime_error);

  EXPECT_EQ(Visible(), u"A"_s);
  EXPECT_TRUE(manager.IsDialogShowing(DialogType::MessageBox));
  EXPECT_EQ(Alive(), 1);
}

// Clearing differs from closing: both boxes go, yet neither OnDialogClosed runs.
TEST_F(Dialogs, ClearingRunsNoCallback) {
  ShowBox(u"A"_s, STACK);
  ShowBox(u"B"_s, STACK);
  Manager.ClearDialogs();
  EXPECT_EQ(Alive(), 0);
  EXPECT_EQ(Log, QString());
}

TEST_F(Dialogs, BackClosesEveryVisibleDialogThatAllowsItButNotTheOneThatComesBack) {
  // Each box gets a back press while it is current, and the empty Log shows that a message box
  // refuses it by default.
  for (const auto& [name, placement] : {std::pair{u"A"_s, STACK}, {u"B"_s, STACK}, {u"C"_s, STACK_ON_TOP}}) {
    ShowBox(name, placement);
    PressBack();
  }
  ASSERT_EQ(Log, QString());

  // findChildren pays no heed to visibility, so the hidden A is to allow back too. Otherwise its
  // staying open would prove nothing.
  for (auto* dialog : Window.Canvas()->findChildren<Dialog*>()) dialog->setProperty("disableBack", false);
  PressBack();
  // One press closes both visible boxes, the lower one first. A appears only through that press
  // and is not closed by it.
  EXPECT_EQ(Log, u"BC"_s);
  EXPECT_EQ(Visible(), u"A"_s);
}

TEST_F(Dialogs, TheVeilFadesInOverThePopAndIsNeverBehindAnEvenFade) {
  // The task is kept rather than awaited, so that the loop can look at each 10 ms of the fade.
  const Task<> shown = Manager.ShowDialog({.BeforeShowData = MessageBoxShowData{.Message = u"Hello"_s}});
  constexpr auto Step = 10ms;
  // Time into the fade, as much as a step short of the true time since the veil began to darken.
  std::optional<std::chrono::milliseconds> fading;
  std::vector<double> shares;
  for (int frames = 0; frames < 40; ++frames) {
    Advance(Step);
    const auto* shade = Find<DialogBlackShade>();
    // The shade may not exist in the first frames. The clock starts at the first frame in which it
    // is darker than nothing.
    if (!fading && shade && shade->opacity() > 0) fading = 0ms;
    if (!fading) continue;
    const double share = shade->opacity() / 0.6;
    shares.push_back(share);
    // The share an even fade of 200 ms would have reached. At 100 ms it is 0.5, so the opacity
    // must be at least 0.49 of 0.6, or 0.294.
    const double even = std::min(1.0, fading->count() / 200.0);
    EXPECT_GE(share, even - 0.01) << fading->count() << " ms into the fade";
    // Keeps the veil from jumping to its full darkness in the first half of the fade.
    if (*fading <= 90ms) EXPECT_LT(share, 0.99) << fading->count() << " ms into a fade of 200 ms";
    *fading += Step;
  }
  EXPECT_TRUE(shown.IsDone());
  // More than 20 of the 40 frames were measured, so the fade began within the first 200 ms and was
  // followed to its end.
  EXPECT_GT(shares.size(), 20U);
  EXPECT_TRUE(std::ranges::is_sorted(shares));
  EXPECT_DOUBLE_EQ(Find<DialogBlackShade>()->opacity(), 0.6);
}

TEST_F(Dialogs, ABoxWithWrongDataClosesOnOk) {
  // The request names no type, so a message box receives the data of a simple dialog. It shows no
  // message, but its button still works.
  Show({.BeforeShowData = SimpleDialogShowData{.Message = u"wrong"_s}});
  EXPECT_EQ(Visible(), QString());
  Tap(u"CloseButton"_s);
  EXPECT_EQ(Alive(), 0);
}

// The value put in place of {0} is itself "{1}" and must stay as it is, so inserted text is not
// expanded again. The first callback still sees this box; the second runs once it has gone and A
// is back.
TEST_F(Dialogs, ABoxCallsBackBeforeAndAfterClosingAndMayOpenAnother) {
  ShowBox(u"A"_s, STACK);
  Show({.DialogShow = STACK,
        .BeforeShowData = MessageBoxShowData{.Message = u"{0} left"_s,
                                             .MessageValue = FormatArgs{u"{1}"_s},
                                             .OnCloseButtonClicked =
                                                 [this] {
                                                   Log += Visible() + u", "_s;
                                                   Manager.ShowDialog(MessageBoxRequest(u"C"_s, STACK));
                                                 },
                                             .OnDialogClosed = [this] { Log += Visible(); }}});
  Tap(u"CloseButton"_s);
  Advance(300ms);
  // Only the start is compared, which leaves open whether C can already be seen when the closing
  // is reported.
  EXPECT_TRUE(Log.startsWith(u"{1} left, A")) << Log.toStdString();
  EXPECT_EQ(Visible(), u"C"_s);
}

TEST_F(Dialogs, ALongMessageScrollsAndAShortOneKeepsItsLeastHeight) {
  ShowBox(u"short"_s, STACK);
  EXPECT_DOUBLE_EQ(Find(u"MessageArea"_s)->height(), 192);

  // Replacing the short box leaves a single MessageArea for Find.
  ShowBox(u"A line of a long notice.\n"_s.repeated(60), REPLACE_CURRENT);
  QQuickItem* area = Find(u"MessageArea"_s);
  EXPECT_DOUBLE_EQ(area->height(), 1152);
  const qreal top = PointOf(Find(u"Message"_s)).y();
  // The finger moves up by 0.8 of 1152, about 920. The check asks for only 300, so the exact
  // scroll distance does not matter.
  Drag(PointOf(area, {0.5, 0.9}), PointOf(area, {0.5, 0.1}));
  EXPECT_LT(PointOf(Find(u"Message"_s)).y(), top - 300);
}

TEST_F(Dialogs, AForcedUpdateOpensTheAddressAndNeverClosesItsBox) {
  const records::Button update{JsonValue::Parse(R"("https://example.invalid/new")"), u"Update"_s,
                               ButtonBehaviour::ForceUpdate};
  Show({.BeforeShowData = MessageBoxShowData{.Message = u"A"_s, .ButtonsData = {update}}});
  Tap(u"ActionButton"_s);
  Tap(u"ActionButton"_s);
  // Two taps open the address twice, which shows that the first one left the box and its button in
  // place.
  EXPECT_EQ(Installation.Desktop.Log().Calls(DeviceService::Urls).size(), 2);
  EXPECT_FALSE(IsShown(u"CloseButton"_s));
  EXPECT_EQ(Visible(), u"A"_s);
}

TEST_F(Dialogs, AServersButtonOpensOnlyAWebOrMarketAddress) {
  const std::pair<const char*, bool> addresses[] = {
      {R"("file:///home/player/.ssh/id_rsa")", false}, {R"("intent://x#Intent;end")", false},
      {R"("http://example.invalid/new")", false},      {R"("myket://details?id=kesharo")", true},
      {R"("https://example.invalid/new")", true},
  };
  for (const auto& [address, opens] : addresses) {
    SCOPED_TRACE(address);
    const records::Button link{JsonValue::Parse(address), u"Open"_s, ButtonBehaviour::OpenUrl};
    Show({.BeforeShowData = MessageBoxShowData{.Message = u"A"_s, .ButtonsData = {link}}});
    // Made anew for each address, so the count is that of one tap. The log of opened addresses is
    // cleared at the end of each round for the same reason.
    const test::ExpectedWarnings refused(u"from outside the game is not opened"_s);
    Tap(u"ActionButton"_s);
    EXPECT_EQ(refused.Count(), opens ? 0 : 1);
    EXPECT_EQ(Installation.Desktop.Log().Calls(DeviceService::Urls).size(), opens ? 1 : 0);
    Installation.Desktop.Log().Clear();
  }
}

TEST_F(Dialogs, AnActionButtonNavigatesAndClosesEvenWhenTheListenerFails) {
  // The listener writes to this by reference, so it is declared before the listener's owner and
  // outlives it.
  std::vector<std::pair<OverlayPageType, int>> opened;
  struct Ear : Owner {
  } ear;
  core::SignalManager::Get<OnOpenOverlayPageSignal>().AddListener(&ear, [&](auto type, int tab, auto&&...) {
    opened.emplace_back(type, tab);
    // Thrown after the call was recorded: the failure must end as a warning and not keep the box
    // from closing.
    throw std::runtime_error("no such tab");
  });
  const test::ExpectedWarnings failure(u"no such tab"_s);
  const records::Button open{
      .title = u"Go"_s, .behaviour = ButtonBehaviour::OpenOverlayPage, .openTabBasePageData = {5, 1}};
  Show({.BeforeShowData = MessageBoxShowData{.ButtonsData = {open}}});
  Tap(u"ActionButton"_s);
  EXPECT_THAT(opened, ElementsAre(std::pair(OverlayPageType::News, 1)));
  EXPECT_EQ(Alive(), 0);
}

TEST_F(Dialogs, AButtonOfAnUnknownBehaviourIsLoggedAndStillCloses) {
  QLoggingCategory::setFilterRules(u"kesharo.log.warning=true"_s);
  // Puts the logging rules back even when the test ends early. The warning counter is made later
  // and so goes first, while the category is still on.
  const auto quiet = qScopeGuard([] { QLoggingCategory::setFilterRules({}); });
  const test::ExpectedWarnings logged(u"Button behaviour 9, has error:"_s);
  const records::Button unknown{.title = u"New"_s, .behaviour = static_cast<ButtonBehaviour>(9)};
  Show({.BeforeShowData = MessageBoxShowData{.ButtonsData = {unknown}}});
  Tap(u"ActionButton"_s);
  EXPECT_EQ(logged.Count(), 1);
  EXPECT_EQ(Alive(), 0);
}

TEST_F(Dialogs, ASimpleDialogCallsBackWhileStillOpenAndHidesAnUntitledButton) {
  // No CloseButtonData is given, so that button has no title and must not be shown.
  Show({.Type = DialogType::Simple,
        .BeforeShowData =
            SimpleDialogShowData{.Message = u"Sure?"_s, .ActionButtonData = {u"Yes"_s, [this] { Log = Visible(); }}}});
  EXPECT_THAT(FindAll(u"CloseButton"_s), IsEmpty());
  Tap(u"ActionButton"_s);
  EXPECT_EQ(Log, u"Sure?"_s);
  EXPECT_EQ(Alive(), 0);
}

}  // namespace
}  // namespace zelmora::ui
