#pragma once

#include "ui/dialogs/dialog.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::table {

struct QuitDialogShowData {
  /// The trophies at stake.
  int LoseTrophy = 0;
  bool IsFriendlyMatch = false;
  /// Runs after the dialog has closed.
  std::function<void()> OnQuitRequested;
};

/// Asks whether the player really leaves the match, and says what that costs.
class QuitDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, bodyText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, yesButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, noButton)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Quit; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  void Yes();
  void No() { Close(); }
};

}  // namespace zelmora::table
