#pragma once

#include "hokm/match/controller/table_view.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::hokm {

/// The table's way to the dialogs. A farewell is a dialog whose closing leaves the table: once one has been asked for,
/// nothing else shows or clears a dialog, so that the player sees it and has a way out.
class TableDialogs {
 public:
  using Action = std::function<void()>;

  void Init(ui::IDialogManager& dialogs) { _dialogs = &dialogs; }

  Task<> Show(ui::ShowDialogRequest request);
  void Clear();
  void Close(ui::DialogType type) { _dialogs->CloseDialog(type); }
  [[nodiscard]] bool IsShowing(ui::DialogType type) const { return _dialogs->IsDialogShowing(type); }
  [[nodiscard]] ui::IDialogManager& Manager() const { return *_dialogs; }

  [[nodiscard]] bool HasSaidFarewell() const { return _farewellShown; }
  void ShowMatchEnd(const MatchOutcome& outcome, Action onClose);
  void ShowKick(Action onClose);
  void ShowNotConnected(Action onClose);
  void ShowServerMessage(ServerMessageType type, Action onClose);

 private:
  void ShowFarewell(ui::DialogType type, ui::IBeforeShowData data);

  ui::IDialogManager* _dialogs = nullptr;
  bool _farewellShown = false;
};

}  // namespace zelmora::hokm
