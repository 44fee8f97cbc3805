/*
 * Finds what can be pressed on the screen, presses it by chance and leads the game back to a
 * working home page. The choices rest on the fixture's seeded dice, and the constructor seeds the
 * game's shared generator with the same number. FindTheWayHome first heals the servers and then
 * repeats small steps, testing between them whether the home page is up and its footer answers.
 * The teardown judges the log after the test.
 */
#include "soak_journey.h"

#include <iostream>
#include <numeric>

#include <QQuickWindow>
#include <QRegularExpression>

#include "platform/random/random.h"
#include "ui/dialogs/dialog.h"

namespace zelmora::test {
namespace {

void CollectControls(QQuickItem* item, std::vector<QQuickItem*>& found) {
  // A hidden or disabled item ends the walk here, so its children are not looked at either.
  if (!item->isVisible() || !item->isEnabled()) return;
  const QRectF window(QPointF(), item->window()->size());
  const bool takesPresses = item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
  // The centre must lie in the window: a control scrolled mostly out is left out, though its
  // children are still visited.
  if (takesPresses && window.contains(item->mapToScene(item->boundingRect().center()))) found.push_back(item);
  for (QQuickItem* child : item->childItems()) CollectControls(child, found);
}

}  // namespace

int RoundSetting(const char* variable, int shortRound) {
  return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : shortRound;
}

std::vector<int> Seeds(int count) {
  std::vector<int> seeds(static_cast<std::size_t>(count));
  std::iota(seeds.begin(), seeds.end(), RoundSetting("SOAK_SEED", 1));
  return seeds;
}

SoakJourney::SoakJourney() {
  Random::Shared().Seed(GetParam());
  Speak(OneIn(2) ? Tongue::Persian : Tongue::English);
}

void SoakJourney::TearDown() {
  // Matches a place in a QML file, such as Main.qml:12, or a message that opens with a Qt class,
  // such as QObject::connect.
  static const QRegularExpression fromQt(uR"(\.qml:\d|^Q[A-Z]\w+::)"_s);
  QStringList complaints = _logged.Messages().filter(fromQt);
  complaints.removeDuplicates();
  EXPECT_EQ(complaints.join(u'\n').toStdString(), "");
  if (HasFailure() || !Server().Violations().All().empty()) {
    std::cout << "The requests, in order:\n";
    for (const auto& request : Server().Log().All()) {
      std::cout << "  " << request.At.count() << " ms " << request.Name << " -> " << request.Status << '\n';
    }
  }
}

std::vector<QQuickItem*> SoakJourney::Controls() {
  QQuickItem* dialog = Find<ui::Dialog>();
  std::vector<QQuickItem*> found;
  CollectControls(dialog ? dialog : Stage::Current().Window().contentItem(), found);
  return found;
}

void SoakJourney::TapAnyControl() {
  if (const auto controls = Controls(); !controls.empty()) Tap(AnyOf(controls));
}

bool SoakJourney::TapFirstOf(std::initializer_list<QStringView> paths) {
  for (const QStringView path : paths) {
    if (QQuickItem* item = Find(path.toString())) {
      Tap(item);
      return true;
    }
  }
  return false;
}

void SoakJourney::FindTheWayHome() {
  // The steps alone take up to 400 x 0.7 s = 280 s of advanced time before the search gives up.
  constexpr int MostSteps = 400;
  Server().Heal();
  Rooms().Restore();
  for (int step = 0; step < MostSteps; ++step) {
    if (IsAtHome() && FooterAnswers()) return;
    StepTowardsHome();
    Advance(700ms);
  }
  Screenshot(Format(u"stuck_{0}", GetParam()));
  throw std::runtime_error("There is no way home. The screen reads:\n" + TextOf().toStdString());
}

void SoakJourney::StepTowardsHome() {
  if (Find<ui::Dialog>()) {
    // The usual ways out come first, but a dialog may have one of its own.
    if (!OneIn(4) &&
        TapFirstOf({u"EndGameDialog/Continue", u"QuitDialog/Yes", u"RecoverRoom/No", u"CloseMark", u"CloseButton"})) {
      return;
    }
    OneIn(3) ? PressBack() : TapAnyControl();
  } else if (!IsIn(core::Scenes::MainMenu)) {
    OneIn(2) ? PressBack() : TapAnyControl();
  } else if (OneIn(4) || !TapFirstOf({u"CloseOverlay", u"HomeTab"})) {
    TapAnyControl();
  }
}

bool SoakJourney::IsAtHome() {
  return IsIn(core::Scenes::MainMenu) && IsShown(u"HomePage"_s) && !Find<ui::Dialog>() && !IsShown(u"SceneCover"_s);
}

// Home counts as working when the shop tab makes the home page go and the home tab brings it back.
// With no shop tab shown nothing is tapped, the page stays and the answer is false.
bool SoakJourney::FooterAnswers() {
  TapFirstOf({u"ShopTab"});
  Advance(1s);
  if (IsShown(u"HomePage"_s)) return false;
  TapFirstOf({u"HomeTab"});
  Advance(1s);
  return IsAtHome();
}

}  // namespace zelmora::test
