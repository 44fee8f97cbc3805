#pragma once

#include <functional>

#include "core/behaviour/common_behaviour.h"
#include "hokm/match/controller/game_manager.h"
#include "hokm/table/cards/deck_controller.h"
#include "hokm/tutorial/tutorial_logic.h"
#include "hokm/tutorial/tutorial_step.h"
#include "platform/scene/place_watch.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::hokm {

/// Walks the player through the first three tricks of a match against bots, with help texts and pointing hands. Its
/// template is `TutorialGuide`, which stays hidden until `Play`.
class TutorialManager : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::hokm::DeckController, deckController)
  ZELMORA_REFERENCE(QQuickItem, scoreBoard)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, helpText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, nextStepButton)
  ZELMORA_REFERENCE(QQuickItem, teamIndicators)
  ZELMORA_REFERENCE(QQuickItem, touchIcon)
  ZELMORA_REFERENCE(QQuickItem, touchIndicator)
  ZELMORA_REFERENCE(QQuickItem, dragIcon)
  ZELMORA_REFERENCES(QQuickItem, bottomButtons)

 public:
  using CommonBehaviour::CommonBehaviour;

  /// Hands a table's scene the room of the guided match: free of charge, and without chat or turn timers.
  static void PrepareRoom(core::SceneManager& sceneManager);

  /// Starts the guided match at a table that has not been started.
  void Play(GameManager& gameManager, const records::UserDto& user);
  TutorialStep CurrentStep() const { return _currentStep; }

 private:
  void NextStep();
  void ShowStep();
  void LogicCommandCompiled(const HokmCommand& command);
  void OnCardPlayed();
  void OnTrickTaken();

  void ShowTeams();
  Task<> ShowTrumpHelp(CancellationToken cancel);
  Task<> ShowFirstCardHelp(CancellationToken cancel);
  void PointAt(QQuickItem* target);
  void DragFrom(QQuickItem* hand, QQuickItem* card);
  void PulseScoreBoard();
  /// Answers the cards that the hand now offers.
  CardList EnablePlayableCards();
  void ShowBottomButtons();
  void EndTutorial();

  Ref<TutorialLogic> _logic;
  TutorialStep _currentStep = TutorialStep::Teams;
  /// Cancelled when the step ends, which takes away whatever the step has put up.
  CancellationSource _step;
  std::function<void()> _stepCompleted;
  /// What the step points at, followed while the window changes its shape.
  PlaceWatch _targetWatch;
};

}  // namespace zelmora::hokm
