#pragma once

#include "ui/dialogs/dialog.h"

namespace zelmora::table {

/// Covers the table while its connection is being restored.
class ReconnectDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Reconnect; }
};

}  // namespace zelmora::table
