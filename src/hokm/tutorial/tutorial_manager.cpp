#include "hokm/tutorial/tutorial_manager.h"

#include <utility>

#include "hokm/table/dialogs/trump_select_dialog.h"
#include "localization/game_localization.h"
#include "platform/scene/stage.h"
#include "platform/tween/animate.h"
#include "session/store/catalog_handler.h"

namespace zelmora::hokm {
namespace {

/// Followed by the seat's number.
constexpr auto SeatNameKeyPrefix = "Guide/Seat/"_L1;

constexpr auto SingleMovePause = 500ms;
constexpr auto TrickMovePause = 750ms;
constexpr auto TrumpHelpDelay = 2500ms;
constexpr auto FirstCardHelpDelay = 6500ms;
constexpr auto DragIconShowDelay = 500ms;
constexpr auto DragIconTravel = 2500ms;
constexpr auto PulseDuration = 1s;
constexpr double TouchPulseScale = 1.2;
constexpr double ScoreBoardPulseScale = 1.5;
/// How far below the trump option the touch help stands.
constexpr double TouchHelpDrop = 1 * WorldUnit;
/// Over the trump dialog and its announcement.
constexpr int OverTrumpDialog = DrawOrder::Dialogs + 10;

void StartPulse(QQuickItem* item, double scale) {
  item->setVisible(true);
  Animate(item).ScaleTo(scale, PulseDuration).SetLoops(Forever, Loop::Yoyo);
}

void StopAndHide(QQuickItem* item) {
  Animate(item).Kill();
  item->setVisible(false);
}

/// The catalogue's avatars but the user's own.
std::vector<int> SpareAvatars(const records::UserDto& user) {
  std::vector<int> ids;
  if (const auto catalog = session::CatalogHandler::CurrentCatalog()) {
    for (const records::PackageDto& item : catalog->notCoinPackages) {
      if (item.type == records::PackageTypes::avatar && item.id != user.EquiptedItems.avatar) ids.push_back(item.id);
    }
  }
  return ids;
}

std::vector<records::MatchParticipant> ParticipantsOf(const InitCmd& opening, const records::UserDto& user) {
  const std::vector<int> avatars = SpareAvatars(user);
  std::vector<records::MatchParticipant> participants;
  for (const auto& [userId, address] : opening.UserIdAddressMap) {
    const int seat = TurnIndex().GetTurnIndex(address);
    const bool hasSpare = address != TutorialLogic::LocalPlayerAddress && seat < std::ssize(avatars);
    const records::UserVM profile{
        .user_id = userId,
        .name = localization::GameLocalization::Translate(QString(SeatNameKeyPrefix) + QString::number(seat)),
        .avatar_id = hasSpare ? avatars[static_cast<std::size_t>(seat)] : user.EquiptedItems.avatar};
    participants.push_back({.userId = userId, .playerIndex = seat, .metaData = profile});
  }
  return participants;
}

/// None while the trump dialog is not open.
QList<SelectEsuitButton*> TrumpOptions() {
  const auto dialog = TrumpSelectionDialogBase::ActiveAnnouncement();
  return dialog ? dialog->findChildren<SelectEsuitButton*>() : QList<SelectEsuitButton*>();
}

/// Leaves only the scripted trump to choose, and answers its button. The lock goes with the dialog.
SelectEsuitButton* LockTrumpOptions() {
  SelectEsuitButton* scripted = nullptr;
  for (SelectEsuitButton* option : TrumpOptions()) {
    if (option->Suit() == TutorialLogic::ScriptedTrump) {
      scripted = option;
    } else {
      option->parentItem()->setEnabled(false);
      option->parentItem()->setProperty("locked", true);
    }
  }
  return scripted;
}

void UnlockTrumpOptions() {
  for (SelectEsuitButton* option : TrumpOptions()) {
    option->parentItem()->setEnabled(true);
    option->parentItem()->setProperty("locked", false);
  }
}

}  // namespace

void TutorialManager::PrepareRoom(core::SceneManager& sceneManager) {
  const records::RoomsDTO room{.id = -1, .matchCategoryType = records::MatchCategoryType::SinglePLayer};
  sceneManager.SetGameScenePrerequisite(room, 0, false, {}, {});
}

void TutorialManager::Play(GameManager& gameManager, const records::UserDto& user) {
  auto logic = MakeOwned<TutorialLogic>();
  _logic = logic.get();
  const InitCmd opening = TutorialLogic::Opening(user.user_id);
  gameManager.InitTutorial(std::move(logic), opening, ParticipantsOf(opening, user));
  // After the controller, so that a step has the last word on the hand.
  _logic->HokmCommandBus.OnCommandCompiled.Subscribe(this, &TutorialManager::LogicCommandCompiled);
  _nextStepButton->OnButtonClicked.Subscribe(this, &TutorialManager::NextStep);
  SetActive(true);
  ShowStep();
}

void TutorialManager::NextStep() {
  if (_currentStep == TutorialStep::Done) return;
  _step.Renew(Token());
  if (const auto ending = std::exchange(_stepCompleted, {})) ending();
  _currentStep = static_cast<TutorialStep>(static_cast<int>(_currentStep) + 1);
  ShowStep();
}

void TutorialManager::ShowStep() {
  using enum TutorialStep;
  if (_currentStep == Done) return EndTutorial();
  _helpText->SetTextByKey(HelpKeyOf(_currentStep));

  switch (_currentStep) {
    case Teams:
      return ShowTeams();
    case ChooseTrump:
      _logic->StepComplete(1, SingleMovePause);
      ShowTrumpHelp(_step.Token());
      return;
    case Score:
      return PulseScoreBoard();
    case LeadTrump:
    case Cut:
      // The one card that the step asks for is drawn whole, over its neighbours, until it is played.
      for (const HokmCardData card : EnablePlayableCards()) _deckController->Spotlight(card, _step.Token());
      return _nextStepButton->SetActive(false);
    case HigherTrump:
      _logic->StepComplete(1, SingleMovePause);
      return;
    case NoHearts:
      _logic->StepComplete(1, SingleMovePause);
      return _deckController->SetInteractive(false);
    default:
      return;
  }
}

void TutorialManager::LogicCommandCompiled(const HokmCommand& command) {
  if (std::holds_alternative<TrumpSelectCmd>(command)) {
    NextStep();
    _logic->StepComplete(1, SingleMovePause);
  } else if (std::holds_alternative<SecondDealCmd>(command)) {
    ShowFirstCardHelp(_step.Token());
  } else if (std::holds_alternative<PlayCardCmd>(command)) {
    OnCardPlayed();
  } else if (std::holds_alternative<RoundResultCmd>(command)) {
    OnTrickTaken();
  }
}

// One signal for each card that is still to come and one for the trick, less the one that `HigherTrump` gives itself.
void TutorialManager::OnCardPlayed() {
  using enum TutorialStep;
  if (_currentStep != FirstCard && _currentStep != LeadTrump && _currentStep != Cut) return;
  const int moves = _currentStep == FirstCard ? SeatCount : SeatCount - 1;
  NextStep();
  _logic->StepComplete(moves, TrickMovePause);
}

void TutorialManager::OnTrickTaken() {
  _deckController->SetInteractive(false);
  _nextStepButton->SetActive(true);
}

void TutorialManager::ShowTeams() {
  ShowBottomButtons();
  _teamIndicators->setVisible(true);
  _stepCompleted = [this] {
    _teamIndicators->setVisible(false);
    _logic->StepComplete(1, SingleMovePause);
  };
}

Task<> TutorialManager::ShowTrumpHelp(CancellationToken cancel) {
  _nextStepButton->SetActive(false);
  // The choice deals the rest of the cards in the same turn of the event loop, and the first-card help that the deal
  // starts hides the next-step button again before anyone can tap it.
  _stepCompleted = [this, home = parentItem()] {
    _targetWatch.Stop();
    StopAndHide(_touchIcon);
    _nextStepButton->SetActive(true);
    StopAndHide(_touchIndicator);
    UnlockTrumpOptions();
    setParentItem(home);
  };

  co_await Delay(TrumpHelpDelay, cancel);
  co_await WaitUntil([] { return !TrumpOptions().isEmpty(); }, cancel);
  setParentItem(Stage::Current().Layer(OverTrumpDialog));
  const Ref<SelectEsuitButton> clubs = LockTrumpOptions();

  // The options can be chosen once they have flown to their places.
  co_await WaitUntil([clubs] { return !clubs || clubs->isEnabled(); }, cancel);
  if (!clubs) co_return;
  PointAt(clubs);
  _targetWatch.Watch(clubs, [this, clubs] { PointAt(clubs); });
  StartPulse(_touchIcon, TouchPulseScale);
  StartPulse(_touchIndicator, TouchPulseScale);
}

void TutorialManager::PointAt(QQuickItem* target) {
  if (!target) return;
  // Both stand one unit below the option, under its name: the ring marks the spot and the hand points up from it.
  const QPointF spot = Transform(target).WorldPosition() - QPointF(0, TouchHelpDrop);
  Transform(_touchIndicator).SetWorldPosition(spot);
  Transform(_touchIcon).SetWorldPosition(spot);
}

void TutorialManager::DragFrom(QQuickItem* hand, QQuickItem* card) {
  Animate(_dragIcon).Kill();
  Transform(_dragIcon).SetWorldPosition(Transform(hand).WorldPosition());
  const double parentScale = Transform(_dragIcon->parentItem()).WorldScale().X;
  Transform(_dragIcon).SetScale(Transform(card).WorldScale().X / parentScale);
  Animate(_dragIcon).MoveTo({0, 0}, DragIconTravel).SetLoops(Forever);
}

Task<> TutorialManager::ShowFirstCardHelp(CancellationToken cancel) {
  _nextStepButton->SetActive(false);
  _stepCompleted = [this] {
    _targetWatch.Stop();
    StopAndHide(_dragIcon);
  };
  _deckController->PickOut(TutorialLogic::FirstLead, cancel);

  co_await Delay(FirstCardHelpDelay, cancel);
  CardController* card = _deckController->PeekCard(TutorialLogic::FirstLead);
  const QPointer<QQuickItem> picked = card ? card : static_cast<QQuickItem*>(_deckController);
  // The hint rises from the hand, through the card to lead in its middle, to the table; the window may change its
  // shape on the way.
  DragFrom(_deckController, picked);
  _targetWatch.Watch(_deckController, [this, picked] {
    if (picked) DragFrom(_deckController, picked);
  });
  co_await Delay(DragIconShowDelay, cancel);
  _dragIcon->setVisible(true);
}

void TutorialManager::PulseScoreBoard() {
  StartPulse(_scoreBoard, ScoreBoardPulseScale);
  _stepCompleted = [this] {
    Animate(_scoreBoard).Kill();
    Transform(_scoreBoard).SetScale(1);
  };
}

CardList TutorialManager::EnablePlayableCards() {
  const HokmPlayer& player = _logic->PlayerAt(TutorialLogic::LocalPlayerAddress);
  CardList playable = _logic->PlayableCards(player.Deck, player);
  _deckController->SetInteractive(true);
  _deckController->FilterCards(playable);
  return playable;
}

void TutorialManager::ShowBottomButtons() {
  for (QQuickItem* button : std::as_const(_bottomButtons)) button->setVisible(true);
}

void TutorialManager::EndTutorial() {
  ShowBottomButtons();
  EnablePlayableCards();
  _logic->HokmCommandBus.OnCommandCompiled.Unsubscribe(this);
  SetActive(false);
  _logic->UnlockWait();
}

}  // namespace zelmora::hokm
