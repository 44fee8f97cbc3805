/*
 * Collects the player's rating and reports it to the server. Both dialogs send through
 * RatingDialog, which updates the local store after the server accepts. RateUsDialog sends full
 * marks itself and opens the store review; for fewer stars it passes the count to
 * GetUserFeedbackDialog, which sends it with the text on closing.
 */
#include "menu/dialogs/rating_dialogs.h"

#include "core/log/logger.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/scene/stage.h"
#include "session/links/in_app_review.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::menu {

using records::RateUsResult;

void RatingDialog::Init(ui::IDialogManager& dialogManager, backend::ClientApiService* api,
                        session::InitDataStore& initData) {
  _dialogManager = &dialogManager;
  _clientApiService = api;
  _initData = &initData;
}

Task<> RatingDialog::SendResultToServer(records::UserRateUs answer) {
  try {
    if (co_await _clientApiService->SetRateUsAsync(answer))
      _initData->UpdateRateUsData(answer.RateUsResult, answer.StarCount);
  } catch (const std::exception& failure) {
    // A failure ends here in the log, so callers can start the task without awaiting it.
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
}

void RatingDialog::ShowThanks(const QString& localizationKey) {
  _dialogManager->ShowDialog(ui::MessageBoxRequest(localization::GameLocalization::Translate(localizationKey)));
}

void RateUsDialog::Awake() {
  for (int index = 0; auto* star : _stars) {
    star->Init(index++, false);
    star->OnClicked = std::bind_front(&RateUsDialog::StarClicked, this);
  }
  Stage::Current().FocusChanged.Subscribe(this, [this](bool /*focused*/) {
    // The exchange clears the flag, so one submission brings the thanks once, however often the
    // focus changes afterwards.
    if (std::exchange(_waitForUserToComeBackFromStore, false))
      ShowThanks(localization::LocalizationKeys::Dialog_RateUs::ThankYouMessage);
  });
}

Task<> RateUsDialog::StarClicked(int index) {
  auto stars = _stars;
  // Compares with the old count, so it must precede SetStarsCount. Going from five stars to two,
  // the tap on index 1 reverses the copy and the stars empty from the last one back.
  if (index < StarsCount()) std::ranges::reverse(stars);
  SetStarsCount(index + 1);
  for (auto* star : stars) co_await star->Fill(star->Index() < StarsCount(), true);
}

void RateUsDialog::SubmitClicked() {
  if (StarsCount() < _stars.size()) {
    _dialogManager->ShowDialog(
        {.Type = ui::DialogType::GetUserFeedback, .BeforeShowData = UserFeedbackShowData{StarsCount()}});
    return;
  }
  // While the return from the store is awaited, another tap opens the review again but does not
  // send the answer twice.
  if (!std::exchange(_waitForUserToComeBackFromStore, true)) {
    SendResultToServer({.RateUsResult = RateUsResult::Ok, .StarCount = StarsCount()});
  }
  session::InAppReview::RateAndReview();
}

void RateUsDialog::NeverClicked() {
  SendResultToServer({.RateUsResult = RateUsResult::Never});
  Close();
}

void RateUsDialog::CloseBtnClicked() {
  Dialog::CloseBtnClicked();
  // Where no store opened, the five stars that were sent must not be taken back.
  if (!_waitForUserToComeBackFromStore) SendResultToServer({.RateUsResult = RateUsResult::Cancel});
}

void GetUserFeedbackDialog::Close() {
  // Closing again must not send the feedback a second time.
  if (IsClosed()) return;
  Dialog::Close();
  const QString message = _inputField->Text();
  SendResultToServer({.RateUsResult = RateUsResult::Ok,
                      .StarCount = RequireData<UserFeedbackShowData>().StarsCount,
                      .Message = message.isNull() ? u""_s : message});
}

}  // namespace zelmora::menu
