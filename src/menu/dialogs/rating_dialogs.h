#pragma once

#include <QQuickItem>

#include "backend/api/client_api_service.h"
#include "localization/localization_keys.h"
#include "session/store/init_data_store.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/input/custom_input_field.h"
#include "ui/state/star_in_rate_us.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::menu {

/// What the two dialogs of a rating share.
class RatingDialog : public ui::Dialog {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using Dialog::Dialog;

 protected:
  /// The answer is remembered only if the server takes it; otherwise the player may be asked again.
  Task<> SendResultToServer(records::UserRateUs answer);
  /// Takes this dialog's place.
  void ShowThanks(const QString& localizationKey);

  ui::IDialogManager* _dialogManager = nullptr;

 private:
  void Init(ui::IDialogManager& dialogManager, backend::ClientApiService* api, session::InitDataStore& initData);

  Injection _injection{this, &RatingDialog::Init};
  backend::ClientApiService* _clientApiService = nullptr;
  session::InitDataStore* _initData = nullptr;
};

/// Asks for one to five stars. Five lead to the store's review page, fewer to the feedback dialog.
class RateUsDialog : public RatingDialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(zelmora::ui::StarInRateUs, stars)
  /// 0 until a star has been touched.
  ZELMORA_PROPERTY(int, starsCount, StarsCount)

 public:
  using RatingDialog::RatingDialog;

  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::RateUs; }

  Q_INVOKABLE void SubmitClicked();
  Q_INVOKABLE void NeverClicked();

 private:
  void Awake() override;
  void CloseBtnClicked() override;
  Task<> StarClicked(int index);

  bool _waitForUserToComeBackFromStore = false;
};

struct UserFeedbackShowData {
  int StarsCount = 0;
};

/// Asks what could be better. However it is closed, it sends the stars and the text.
class GetUserFeedbackDialog : public RatingDialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, inputField)

 public:
  using RatingDialog::RatingDialog;

  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::GetUserFeedback; }
  void Close() override;

  Q_INVOKABLE void ConfirmButtonClicked() {
    ShowThanks(localization::LocalizationKeys::Dialog_UserFeedback::ThankYouMessage);
  }
};

}  // namespace zelmora::menu
