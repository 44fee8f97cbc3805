#pragma once

#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::liveops {

class LiveOpsController;

struct LiveOpsLostShowData {
  ui::IDialogManager* DialogManager = nullptr;
  LiveOpsController* ILiveOp = nullptr;
};

/// Tells that a race was lost. Its button refreshes the events and then clears every dialog.
class LiveOpsLostDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, closeButton)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::LiveOpsLost; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 private:
  Task<> RefreshAndLeave(LiveOpsLostShowData data);
};

}  // namespace zelmora::liveops
