#pragma once

#include <functional>

#include <QQuickItem>

#include "ui/dialogs/dialog.h"

namespace zelmora::menu {

/// The before-show data of both offers. One of the two is called, after the dialog has closed.
struct RecoverRoomShowData {
  std::function<void(bool rejoin)> OnUserResponded;
  std::function<void()> OnClosed;
};

/// Asks whether to return to an unfinished match.
class RecoverRoomDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(bool, singlePlayer, SinglePlayer)

 public:
  using Dialog::Dialog;

  [[nodiscard]] ui::DialogType GetDialogType() const override {
    return SinglePlayer() ? ui::DialogType::SinglePlayerRecoverRoom : ui::DialogType::RecoverRoom;
  }
  void Close() override;

  Q_INVOKABLE void Yes() { UserResponded(true); }
  Q_INVOKABLE void No() { UserResponded(false); }

 private:
  void UserResponded(bool rejoin);
};

}  // namespace zelmora::menu
