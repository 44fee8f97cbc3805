/*
 * Declares the QML item behind `IIntroSceneView`. Progress comes in through the public steps, and
 * the player's wish to try again goes out through `RequestRetry`.
 */
#pragma once

#include "app/startup/intro_scene_view.h"
#include "core/behaviour/common_ui_behaviour.h"
#include "ui/state/fill_bar.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::app {

/// The intro's state text, progress bar and version, and after a failure its error text and retry button.
class IntroSceneViewController : public core::CommonUIBehaviour, public IIntroSceneView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::FillBar, fillingBar)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, stateText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, errorText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, versionText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, retryButton)

 public:
  // Sets the bar's first stage and hides the retry button, but leaves the texts as they are.
  void Init() override;
  void CheckingGameVersion() override;
  void CheckingGameVersionFinished() override;
  void LoggingIn() override;
  void LoggedIn() override;
  void LogInFailed() override;
  void GettingInitData() override;
  void InitDataReceived() override;
  // `message` is shown as it stands, below a translated line, and is not looked up as a key.
  void GettingInitDataFailed(const QString& message) override;
  void StartOpeningMenuScene() override;
  Task<> PlayIntroActions() override;

 private:
  void Awake() override;
  void OnRetryConnectClicked();
  void ShowMessage(const QString& key);
  void ShowErrorMessage(const QString& error);
  // `fraction` is the bar's new level, from 0 to 1, not an amount to add.
  void FillTo(double fraction);
};

}  // namespace zelmora::app
