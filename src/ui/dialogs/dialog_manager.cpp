/*
 * Takes dialogs from request to close. ShowDialog creates and fills one, Place stacks it and makes
 * it current, and OnClosed, subscribed to the dialog's own event, removes it and lets BringBackTop
 * show the next. Dialogs can be destroyed at any await or callback, so the Refs are tested again
 * before use.
 */
#include "ui/dialogs/dialog_manager.h"

#include <algorithm>
#include <ranges>

#include "platform/tween/transform.h"

namespace zelmora::ui {

DialogManager::DialogManager(std::unique_ptr<IDialogFactory> factory) : _dialogFactory(std::move(factory)) {}

Task<> DialogManager::ShowDialog(ShowDialogRequest request) {
  const Ref<Dialog> dialog = _dialogFactory->Create(request.Type);
  try {
    co_await dialog->OnBeforeShow(std::move(request.BeforeShowData));
  } catch (...) {
    // The dialog is not yet on the stack, so nothing else here would remove it after a failure.
    if (dialog) dialog->Destroy();
    throw;
  }
  if (!dialog) co_return;

  // Decided after the await, so a dialog that opened while this one was being filled counts too.
  const bool refused = _current && request.DialogShow == DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;
  if (!refused) Place(dialog, request.DialogShow);
  if (!dialog) co_return;
  // A refused dialog also gets its after-show data, and is destroyed without having been shown.
  const Task<> afterShow = dialog->OnAfterShow(std::move(request.AfterShowData));
  if (refused && dialog) dialog->Destroy();
  co_await afterShow;
}

void DialogManager::Place(Dialog* dialog, DialogShow mode) {
  if (_current && mode == DialogShow::REPLACE_CURRENT) {
    // While this is set, OnClosed brings back nothing. With A beneath B and C replacing B, A would
    // otherwise pop up before C. The outer value is restored because closing may itself start
    // another replacement.
    const auto outer = std::exchange(_dialogWantToShowNow, dialog);
    RunGuarded([this] { _current->Close(); });
    _dialogWantToShowNow = outer;
    // The callbacks of the closing dialog may have closed the new one as well.
    if (dialog->IsClosed()) return;
  } else if (_current && mode == DialogShow::STACK) {
    _current->Hide();
  }
  dialog->OnDialogClosed.Subscribe(this, &DialogManager::OnClosed);
  // A SHOW_PREVIOUS dialog becomes current but stays off the stack, so BringBackTop and
  // CloseDialog never find it.
  if (mode != DialogShow::SHOW_PREVIOUS) _dialogs.emplace_back(dialog);
  Transform(dialog).BringToFront();
  MakeCurrent(dialog);
}

void DialogManager::MakeCurrent(Dialog* dialog) {
  _current = dialog;
  dialog->Show();
}

void DialogManager::OnClosed(Dialog* dialog) {
  std::erase_if(_dialogs, [dialog](const Ref<Dialog>& entry) { return !entry || entry == dialog; });
  if (_current == dialog) _current = nullptr;
  if (!_dialogWantToShowNow) BringBackTop();
}

void DialogManager::BringBackTop() {
  std::erase_if(_dialogs, [](const Ref<Dialog>& entry) { return !entry; });
  if (!_current && !_dialogs.empty() && _holds == 0) MakeCurrent(_dialogs.back());
}

void DialogManager::HoldDialogsBeneath(Task<> until) {
  Hold(std::move(until));
}

Task<> DialogManager::Hold(Task<> until) {
  // A count rather than a flag, since holds may overlap: with two, the first to end leaves 1 and
  // nothing returns yet.
  ++_holds;
  try {
    co_await until;
  } catch (...) {
    // However the hold ends, it ends.
  }
  --_holds;
  BringBackTop();
}

void DialogManager::ClearDialogs() {
  // Both members are emptied first, so code that runs during the destruction finds no dialog to
  // bring back. The current one is added because it may not be on the stack.
  auto dialogs = std::exchange(_dialogs, {});
  dialogs.push_back(std::exchange(_current, nullptr));
  for (const auto& dialog : std::views::reverse(dialogs)) {
    if (dialog) dialog->Destroy();
  }
}

void DialogManager::CloseDialog(DialogType type) {
  const auto found = std::find_if(_dialogs.rbegin(), _dialogs.rend(),
                                  [type](const Ref<Dialog>& entry) { return entry && entry->GetDialogType() == type; });
  if (found != _dialogs.rend()) RunGuarded([dialog = found->Get()] { dialog->Close(); });
}

bool DialogManager::IsDialogShowing(DialogType type) const {
  return _current && _current->GetDialogType() == type;
}

bool DialogManager::IsDialogOpen(DialogType type) const {
  const auto isOfType = [type](const Ref<Dialog>& dialog) { return dialog && dialog->GetDialogType() == type; };
  return isOfType(_current) || std::ranges::any_of(_dialogs, isOfType);
}

}  // namespace zelmora::ui
