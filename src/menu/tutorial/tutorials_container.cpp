/*
 * Builds the step lists of the Hokm and Go Fish tutorials from numbered text keys and picture
 * names, and keeps in the preferences which of them has been shown.
 */
#include "menu/tutorial/tutorials_container.h"

#include "core/prefs/prefs.h"
#include "core/util/extensions.h"
#include "platform/art/picture.h"

namespace zelmora::menu {
namespace {

// Steps are numbered from 0, so 7 steps use the keys and pictures 0 to 6. A larger count needs its
// texts and pictures to exist.
constexpr int HokmStepCount = 7;
constexpr int GoFishStepCount = 4;

std::vector<TutorialStepData> NumberedSteps(int count, QStringView keyPattern, QStringView picturePattern) {
  std::vector<TutorialStepData> steps;
  for (int step = 0; step < count; ++step) {
    // Only a drawing that is read in one direction has a second form.
    const QString picture = Format(picturePattern, step);
    // For step 2 of Hokm this is `lessons/hokm_2_fa`; where no such picture exists,
    // `lessons/hokm_2` serves both languages.
    const QString persian = picture + u"_fa"_s;
    steps.push_back({Format(keyPattern, step), Picture::Exists(persian) ? persian : picture, picture});
  }
  return steps;
}

}  // namespace

bool TutorialStepsContainer::IsTutorialFinished() const {
  return core::Prefs::TutorialFinished(Mode).Get();
}

void TutorialStepsContainer::MarkFinished() const {
  core::Prefs::TutorialFinished(Mode).Set(true);
}

TutorialsContainer::TutorialsContainer()
    : _stepsContainers{
          {records::GameMode::Hokm, NumberedSteps(HokmStepCount, u"Tutorial/step_{0}", u"lessons/hokm_{0}")},
          {records::GameMode::GoFish,
           NumberedSteps(GoFishStepCount, u"Tutorial/GoFish/step_{0}", u"lessons/gofish_{0}")}} {}

// The pointer leads into this container's own list, which is filled in the constructor and not
// changed later, so it holds as long as the container lives.
const TutorialStepsContainer* TutorialsContainer::GetStepsContainer(records::GameMode gameMode) const {
  return core::Extensions::FindBy(_stepsContainers, gameMode, &TutorialStepsContainer::Mode);
}

}  // namespace zelmora::menu
