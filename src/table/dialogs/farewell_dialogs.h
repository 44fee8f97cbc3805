#pragma once

#include "ui/dialogs/dialog.h"

namespace zelmora::table {

/// The base of the dialogs that end the stay at a table: closing one runs its caller's action first, and only once.
class FarewellDialog : public ui::Dialog {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void Close() override;

 protected:
  void SetCloseAction(std::function<void()> action) { _closeAction = std::move(action); }

 private:
  std::function<void()> _closeAction;
};

struct KickDialogShowData {
  std::function<void()> CloseAction;
};

/// Says that the server has taken the player off the table.
class KickDialog : public FarewellDialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Kick; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
};

struct PlayerNotConnectedData {
  std::function<void()> CloseAction;
};

/// Says that the room could not be joined.
class PlayerNotConnectedDialog : public FarewellDialog {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::PlayerNotConnected; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
};

}  // namespace zelmora::table
