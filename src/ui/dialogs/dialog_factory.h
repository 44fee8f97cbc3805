#pragma once

#include "ui/dialogs/dialog.h"

namespace zelmora::ui {

/// Makes the window of a kind of dialog.
class IDialogFactory {
 public:
  virtual ~IDialogFactory() = default;
  /// Throws when the kind has no template.
  virtual Dialog* Create(DialogType type) = 0;
};

/// Instantiates `<kind>Window.qml` on the stage's dialog layer.
class DialogFactory final : public IDialogFactory {
 public:
  Dialog* Create(DialogType type) override;
};

}  // namespace zelmora::ui
