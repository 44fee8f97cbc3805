#pragma once

#include <memory>
#include <vector>

#include "ui/dialogs/dialog_factory.h"

namespace zelmora::ui {

/// Shows dialogs and keeps them in a stack. There is one for the whole run.
class IDialogManager {
 public:
  virtual ~IDialogManager() = default;

  /// Ends when the dialog is on the screen, not when it closes.
  virtual Task<> ShowDialog(ShowDialogRequest request) = 0;
  Task<> ShowDialog(DialogType type) { return ShowDialog(ShowDialogRequest{.Type = type}); }
  /// Destroys every dialog without running any of their callbacks.
  virtual void ClearDialogs() = 0;
  /// Closes the topmost stacked dialog of that kind.
  virtual void CloseDialog(DialogType type) = 0;
  /// Whether the current dialog is of that kind; those beneath it do not count.
  [[nodiscard]] virtual bool IsDialogShowing(DialogType type) const = 0;
  /// Whether a dialog of that kind is open, as the current one or beneath it.
  [[nodiscard]] virtual bool IsDialogOpen(DialogType type) const = 0;
  /// The dialog on the screen, or none.
  [[nodiscard]] virtual Dialog* CurrentDialog() const = 0;
  /// Until `until` ends, a dialog that closes brings back none from beneath it; the last hold to end brings back the
  /// top one, unless another dialog has taken the screen meanwhile.
  virtual void HoldDialogsBeneath(Task<> until) = 0;
};

class DialogManager final : public IDialogManager, public Owner {
 public:
  explicit DialogManager(std::unique_ptr<IDialogFactory> factory = std::make_unique<DialogFactory>());

  using IDialogManager::ShowDialog;
  Task<> ShowDialog(ShowDialogRequest request) override;
  void ClearDialogs() override;
  void CloseDialog(DialogType type) override;
  [[nodiscard]] bool IsDialogShowing(DialogType type) const override;
  [[nodiscard]] bool IsDialogOpen(DialogType type) const override;
  [[nodiscard]] Dialog* CurrentDialog() const override { return _current; }
  void HoldDialogsBeneath(Task<> until) override;

 private:
  void Place(Dialog* dialog, DialogShow mode);
  void MakeCurrent(Dialog* dialog);
  void OnClosed(Dialog* dialog);
  void BringBackTop();
  Task<> Hold(Task<> until);

  std::unique_ptr<IDialogFactory> _dialogFactory;
  Ref<Dialog> _current;
  /// The top is the last.
  std::vector<Ref<Dialog>> _dialogs;
  /// The dialog for which the current one is being closed.
  Ref<Dialog> _dialogWantToShowNow;
  int _holds = 0;
};

}  // namespace zelmora::ui
