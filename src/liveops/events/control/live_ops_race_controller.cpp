/*
 * Gives the race its dialogs, its reactions to clicks and pushes, and the flight of new points
 * into its button. A click or a push leads either to the start dialog or, through the base class,
 * to a fetch of the details followed by OpenViewDialog. Each refresh also arrives here twice:
 * UpdateModel compares the button's state before and after, and HandleMetaData looks for points
 * not yet shown. Waits are bound to the controller's token, so they end with it.
 */
#include "liveops/events/control/live_ops_race_controller.h"

#include <stdexcept>

#include "core/log/logger.h"
#include "core/prefs/prefs.h"
#include "liveops/events/control/live_ops_controller.h"
#include "liveops/events/dialogs/live_ops_race_dialog.h"
#include "liveops/events/dialogs/start_live_ops_dialog.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/async/wait.h"
#include "platform/tween/transform.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::liveops {

namespace {

constexpr auto ScoreSplashDelay = 500ms;
constexpr int ScoreSplashMaximum = 5;

// Hearts has no case of its own and shares the default with any value not listed.
ui::SplashTypes SplashTypeOf(records::ETrumpSuit suit) {
  switch (suit) {
    case records::ETrumpSuit::Diamonds:
      return ui::SplashTypes::RaceDiamonds;
    case records::ETrumpSuit::Clubs:
      return ui::SplashTypes::RaceClubs;
    case records::ETrumpSuit::Spades:
      return ui::SplashTypes::RaceSpades;
    default:
      return ui::SplashTypes::RaceHearts;
  }
}

}  // namespace

// Codes 0 and 1 both get the race controller; for any other code the caller receives null and has
// to handle it.
Owned<LiveOpsTypeController> CreateTypeController(int type, LiveOpsController& context,
                                                  const LiveOpsServices& services) {
  if (type != 0 && type != 1) return nullptr;
  return MakeOwned<LiveOpsRaceController>(context, services);
}

// False as well when there is no button, as for an event that had already ended when the
// controller first saw it.
bool LiveOpsRaceController::IsButtonIn(LiveOpsButtonState state) const {
  return _model.Button && _model.Button->CurrentState() == state;
}

void LiveOpsRaceController::UpdateModel(const records::ActiveLiveOpsDTO& event) {
  // Read before the base call, which hands the new record to the button and can change its state.
  // Going from Searching back to WantToJoin means that the search ended without a race, and the
  // message appears only if the start dialog is still open.
  const bool wasSearching = IsButtonIn(LiveOpsButtonState::Searching);
  LiveOpsTypeController::UpdateModel(event);
  if (wasSearching && IsButtonIn(LiveOpsButtonState::WantToJoin) && IsStartDialogOpen()) ShowNoOpponentMessage();
}

void LiveOpsRaceController::ShowNoOpponentMessage() {
  _services.DialogManager->ShowDialog(
      {.BeforeShowData = ui::MessageBoxShowData{
           .Message = localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::ThereIsNoPlayer),
           .OnDialogClosed = [self = Ref(this)] {
             if (self) self->CloseStartDialog();
           }}});
}

// WantToJoin and Searching share one dialog, which is told by a flag which of the two it shows. A
// running race is fetched first, and the caller can await that.
Task<> LiveOpsRaceController::OnButtonClickedAsync(LiveOpsButtonState state) {
  switch (state) {
    case LiveOpsButtonState::Disable:
      break;
    case LiveOpsButtonState::WantToJoin:
    case LiveOpsButtonState::Searching:
      OpenStartDialog(state == LiveOpsButtonState::Searching);
      break;
    case LiveOpsButtonState::Running:
      return RefreshAndOpenViewAsync();
  }
  return {};
}

Task<> LiveOpsRaceController::OnLiveDataAsync(records::LiveOpsLiveBucketStateDTO data) {
  using enum records::BucketState;
  if (!IsDefined(data.State)) throw std::out_of_range("A race was pushed with an unknown state.");
  // The other defined states are ignored here.
  if (data.State == Running || data.State == End || data.State == Expired) co_await RefreshAndOpenViewAsync();
}

void LiveOpsRaceController::OpenStartDialog(bool isSearching) {
  // Dialogs are stacked, so without this a second start dialog would lie over the first.
  CloseStartDialog();
  // The dialog can outlive this controller, so it joins through the context, which knows who holds the kind by then.
  ShowDialog(StartDialogType(),
             LiveOpsRaceStartDialogShowData{.IsSearching = isSearching,
                                            .MainMenuHeader = _services.MainMenuHeader,
                                            .ActiveLiveOpsDTO = _model.ActiveDto,
                                            .OnJoinButtonClicked = std::bind_front(&LiveOpsController::JoinAsync,
                                                                                   &_context, _model.ActiveDto.Type)});
}

void LiveOpsRaceController::OpenViewDialog() {
  // A call that is already waiting will show the dialog, and it reads the model only after the
  // wait, so it includes whatever arrived in the meantime. A second wait would just open the view
  // twice.
  if (!_isViewWaiting) ShowViewAfterQuitQuestion();
}

Task<> LiveOpsRaceController::ShowViewAfterQuitQuestion() {
  // A race that starts or ends while the player is asked whether to quit must not stack over the question: its play
  // button would then only bring the question back.
  const auto isAsking = [dialogs = _services.DialogManager] {
    return dialogs->IsDialogOpen(ui::DialogType::CloseGame);
  };
  if (isAsking()) {
    _isViewWaiting = true;
    co_await WaitUntil(std::not_fn(isAsking), Token());
    _isViewWaiting = false;
  }
  // The old view goes first because ShowDialog stacks, and the start dialog has no more use once
  // the race is shown.
  _services.DialogManager->CloseDialog(ViewDialogType());
  CloseStartDialog();
  ShowDialog(ViewDialogType(),
             LiveOpsRaceDialogShowData{.TouchBlock = _services.TouchBlock,
                                       .LiveOpsDto = _model.DetailsDto.value_or(records::LiveOpsDTO()),
                                       .ActiveLiveOpsDto = _model.ActiveDto,
                                       .ILiveOpController = &_context,
                                       .PagesManager = _services.PagesManager});
}

void LiveOpsRaceController::HandleMetaData(const records::LiveOpsDTO& details) {
  const auto player = std::ranges::find(details.Users, _context.UserId(), &records::LOUserData::UserId);
  // A player who is not among the bucket's users has no score to show.
  if (player != details.Users.end()) SplashScore(player->Score, SuitOf(details));
}

// With 3 points seen and a score of 5, the splash is started for 2 and 5 is stored. A score that
// is not above the stored one does nothing. The score is stored only at the end, so if the
// controller goes during the waits, the points still count as unseen and a later refresh can show
// them.
Task<> LiveOpsRaceController::SplashScore(int score, records::ETrumpSuit suit) {
  const auto seen = core::Prefs::LiveOpsPreviousScore(Type(), core::LiveOpsScoreType::Splash);
  if (score <= seen.Get()) co_return;
  if (_model.Button) co_await WithCancellation(_model.Button->WhenShown(), Token());
  co_await Delay(ScoreSplashDelay, Token());
  // A second refresh may have shown the same points meanwhile.
  if (score <= seen.Get()) co_return;
  // Without a race button there is nothing to fly to, but the score is stored all the same. The
  // callback tests its reference, since the button may be destroyed while the points are in
  // flight.
  if (const Ref button = qobject_cast<LiveOpsRaceButton*>(_model.Button.Get())) {
    _services.SplashManager->StartSplash(SplashTypeOf(suit), Transform(button).WorldPosition(), score - seen.Get(),
                                         ScoreSplashMaximum, {}, [button] {
                                           if (button) button->DoHitAnimation();
                                         });
  }
  seen.Set(score);
}

}  // namespace zelmora::liveops
