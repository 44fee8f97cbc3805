/*
 * Gives QML a single action, CloseTheGame, which quits through the current stage directly, without
 * closing the dialog first.
 */
#pragma once

#include <QQuickItem>

#include "platform/scene/stage.h"
#include "ui/dialogs/dialog.h"

namespace zelmora::menu {

/// Asks before the game is quit.
class CloseGameDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Dialog::Dialog;

  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::CloseGame; }

  Q_INVOKABLE void CloseTheGame() { Stage::Current().Quit(); }
};

}  // namespace zelmora::menu
