/*
 * Declares the tutorial dialog and the data that a caller hands over to open it. The caller fills
 * `TutorialBeforeShowData`, `OnBeforeShow` copies it into `_data`, and each later step, report and
 * finish reads it from there. The QML side supplies the text, image and buttons, and can follow
 * the current step and the step count.
 */
#pragma once

#include <functional>

#include <QQuickItem>

#include "backend/api/client_api_service.h"
#include "menu/tutorial/tutorials_container.h"
#include "realtime/calls/server_services.h"
#include "records/tutorial.h"
#include "session/analytics/analytics_manager.h"
#include "session/store/init_data_store.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::menu {

struct TutorialBeforeShowData {
  // Must be set and must outlive the dialog's use of it: the dialog reads through this pointer and
  // does not check it for null.
  const TutorialStepsContainer* Steps = nullptr;
  // Keeps a rereading out of the step reports to the server.
  bool OpenedFromSettings = false;
  /// The finish button calls this and leaves the closing to it.
  std::function<void()> OnShowTutorialEnded;
  /// The finish button's title, translated.
  QString FinishText;
};

/// Explains a game in a few illustrated pages.
class TutorialDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, context)
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, image)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, nextButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, previousButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, finishTutorialButton)
  ZELMORA_PROPERTY(int, currentStep, CurrentStep)
  ZELMORA_PROPERTY(int, stepCount, StepCount)

 public:
  using Dialog::Dialog;

  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Tutorial; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  void Init(backend::ClientApiService& api, realtime::ServerServices* calls, session::InitDataStore& initData,
            session::IAnalyticsManager& analytics);
  void CloseBtnClicked() override;
  void ShowStep(int step);
  // `direction` is added to the current step: 1 goes forward, -1 back.
  void TurnPage(int direction, records::TutorialAction action);
  void OnFinishTutorialClicked();
  /// The number under which the server knows the page that is shown.
  [[nodiscard]] int PageStep() const;
  // Sends the page reached when it is further than the stored one.
  Task<> StoreProgress();
  void Report(records::TutorialDialogPageStep step, records::TutorialAction action);

  Injection _injection{this, &TutorialDialog::Init};
  backend::ClientApiService* _api = nullptr;
  // May be null; the step reports are then left out.
  realtime::ServerServices* _calls = nullptr;
  const session::InitDataStore* _initData = nullptr;
  session::IAnalyticsManager* _analytics = nullptr;
  TutorialBeforeShowData _data;
};

}  // namespace zelmora::menu
