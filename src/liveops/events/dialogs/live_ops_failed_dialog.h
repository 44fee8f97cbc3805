#pragma once

#include <functional>

#include "ui/dialogs/dialog.h"

namespace zelmora::liveops {

struct LOJoinFailedShowData {
  std::function<void()> CloseAction;
};

/// Tells that joining an event has failed. A `LOJoinFailedShowData`, if given, runs its action once when it closes.
class LiveOpsFailedDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::LiveOpsJoinFailed; }
  void Close() override;
};

}  // namespace zelmora::liveops
