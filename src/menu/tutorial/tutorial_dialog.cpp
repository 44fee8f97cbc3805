/*
 * Pages through the steps of one game's tutorial, and reports and stores how far the player got.
 * `OnBeforeShow` takes the data and shows the first page; the buttons then move through `TurnPage`
 * or end in `OnFinishTutorialClicked`. The current step is the shared state: `ShowStep` sets it,
 * and `PageStep` turns it into the server's number for both the reports and the stored progress.
 */
#include "menu/tutorial/tutorial_dialog.h"

#include "core/log/logger.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "platform/tween/animate.h"
#include "realtime/calls/server_services.h"

namespace zelmora::menu {

using records::TutorialAction;
using records::TutorialDialogPageStep;

void TutorialDialog::Init(backend::ClientApiService& api, realtime::ServerServices* calls,
                          session::InitDataStore& initData, session::IAnalyticsManager& analytics) {
  _api = &api;
  _calls = calls;
  _initData = &initData;
  _analytics = &analytics;
  _nextButton->OnButtonClicked.Subscribe(this, [this] { TurnPage(1, TutorialAction::Next); });
  _previousButton->OnButtonClicked.Subscribe(this, [this] { TurnPage(-1, TutorialAction::Back); });
  _finishTutorialButton->OnButtonClicked.Subscribe(this, &TutorialDialog::OnFinishTutorialClicked);
}

Task<> TutorialDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  // Everything below reads `_data`, and `ShowStep` compares with the step count, so both are set
  // before the first page is shown.
  _data = RequireData<TutorialBeforeShowData>();
  _finishTutorialButton->SetText(_data.FinishText);
  SetStepCount(static_cast<int>(_data.Steps->Steps.size()));
  ShowStep(0);
  Report(TutorialDialogPageStep::Enter, TutorialAction::Start);
  // The tutorial counts as finished once it is shown, so closing it on the first page does not
  // undo that.
  _data.Steps->MarkFinished();
}

void TutorialDialog::ShowStep(int step) {
  // A step outside the list leaves the page, the buttons and the current step as they were.
  if (!core::Extensions::HasIndex(_data.Steps->Steps, step)) return;
  const auto& page = _data.Steps->Steps[static_cast<std::size_t>(step)];
  _context->SetTextByKey(page.Context);
  _image->SetImage(localization::GameLocalization::IsRtl() ? page.ImageFa : page.ImageEn);
  SetCurrentStep(step);
  // With 7 steps, step 0 has only the next button, steps 1 to 5 have next and previous, and step 6
  // has previous and finish.
  _previousButton->SetActive(step > 0);
  _nextButton->SetActive(step < StepCount() - 1);
  _finishTutorialButton->SetActive(step == StepCount() - 1);
}

void TutorialDialog::TurnPage(int direction, TutorialAction action) {
  ShowStep(CurrentStep() + direction);
  Animate(_image).FadeTo(1, 250ms).From(0.2);
  // Reported after the turn, since `PageStep` reads the step that `ShowStep` has just set.
  Report(static_cast<TutorialDialogPageStep>(PageStep()), action);
}

void TutorialDialog::OnFinishTutorialClicked() {
  // Calling an empty `std::function` would throw, so a caller may leave it out.
  if (_data.OnShowTutorialEnded) _data.OnShowTutorialEnded();
  StoreProgress();
  Report(TutorialDialogPageStep::EnterTheGame, TutorialAction::Finish);
  _analytics->OnTutorialComplete(CurrentStep());
}

void TutorialDialog::CloseBtnClicked() {
  Dialog::CloseBtnClicked();
  StoreProgress();
  Report(TutorialDialogPageStep::Closed, TutorialAction::Close);
}

int TutorialDialog::PageStep() const {
  return CurrentStep() + static_cast<int>(TutorialDialogPageStep::TeamStructure);
}

// Stored progress only grows: rereading earlier pages sends nothing. The callers do not await
// this, so it handles an API failure itself.
Task<> TutorialDialog::StoreProgress() {
  const auto user = _initData->User();
  if (user->tutorial_step >= PageStep()) co_return;
  try {
    // The server's answer becomes the local value. After a failure the old value stays, so a later
    // call tries again.
    user->tutorial_step = co_await _api->UpdateTutorialAsync(PageStep());
  } catch (const backend::ApiException& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
}

void TutorialDialog::Report(TutorialDialogPageStep step, TutorialAction action) {
  // Only a game's own first steps are reported: not Go Fish, not a rereading from the settings,
  // and nothing when there is no `ServerServices`.
  if (_calls && _data.Steps->Mode != records::GameMode::GoFish && !_data.OpenedFromSettings) {
    _calls->UpdateTutorialDialogStep(step, action);
  }
}

}  // namespace zelmora::menu
