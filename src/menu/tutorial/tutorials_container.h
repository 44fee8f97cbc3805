#pragma once

#include <vector>

#include <QString>

#include "records/room.h"

namespace zelmora::menu {

/// One page of a tutorial.
struct TutorialStepData {
  /// The key of its text.
  QString Context;
  QString ImageFa;
  QString ImageEn;
};

/// The tutorial of one game.
struct TutorialStepsContainer {
  records::GameMode Mode{};
  std::vector<TutorialStepData> Steps;

  /// True once it has been shown on this device.
  [[nodiscard]] bool IsTutorialFinished() const;
  void MarkFinished() const;
};

/// The tutorials of both games.
class TutorialsContainer {
 public:
  TutorialsContainer();

  /// Null for a game without a tutorial.
  [[nodiscard]] const TutorialStepsContainer* GetStepsContainer(records::GameMode gameMode) const;

 private:
  std::vector<TutorialStepsContainer> _stepsContainers;
};

}  // namespace zelmora::menu
