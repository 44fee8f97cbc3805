#pragma once

#include "core/behaviour/common_ui_behaviour.h"
#include "ui/dialogs/dialog_black_shade.h"
#include "ui/dialogs/show_dialog_request.h"

namespace zelmora::ui {

/// The base of every modal window. Its template's first child is a `DialogBlackShade` and its second the content
/// panel. It is shown through `IDialogManager`, and reports back through callbacks in its show data.
class Dialog : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every kind of dialog has a class of its own.")
  /// While it is false, the back key closes the dialog.
  Q_PROPERTY(bool disableBack MEMBER _disableBack)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  Event<Dialog*> OnDialogOpened;
  Event<Dialog*> OnDialogClosed;

  [[nodiscard]] virtual DialogType GetDialogType() const = 0;
  /// Fills the dialog while it is still unseen. An override awaits this first.
  virtual Task<> OnBeforeShow(IBeforeShowData data);
  virtual Task<> OnAfterShow(IAfterShowData data);
  /// Also runs when the dialog comes back from under another.
  virtual Task<> Show();
  void Hide();
  /// Closing twice is harmless. An override that runs callbacks returns early when `IsClosed()`.
  virtual void Close();

  [[nodiscard]] bool IsShowing() const { return _shown && isVisible(); }
  [[nodiscard]] bool IsClosed() const { return _closed || IsDestroyed(); }

 protected:
  void componentComplete() override;
  virtual void CloseBtnClicked() { Close(); }
  /// The back key, unless it took the keyboard away.
  virtual void OnBackKey();
  virtual Task<> PlayAnimation(bool isShowing);

  /// The before-show data; none when it is missing or of another type.
  template <class Data>
  [[nodiscard]] Data* DataAs() {
    return std::any_cast<Data>(&_beforeShowData);
  }
  /// The before-show data. When it is missing or of another type this throws, which fails the show request.
  template <class Data>
  [[nodiscard]] Data& RequireData() {
    if (auto* data = DataAs<Data>()) return *data;
    FailForWrongData();
  }
  [[nodiscard]] const IBeforeShowData& BeforeShowData() const { return _beforeShowData; }
  [[nodiscard]] const IAfterShowData& AfterShowData() const { return _afterShowData; }

  [[nodiscard]] DialogBlackShade* BlackShade() { return GetCachedComponentInChildren<DialogBlackShade>(); }
  [[nodiscard]] QQuickItem* ContentPanel() const { return childItems().value(1); }
  void SetBackDisabled(bool disabled) { _disableBack = disabled; }

 private:
  [[noreturn]] void FailForWrongData() const;
  void TakeOverBlockersVeil();
  void ConnectControls();

  IBeforeShowData _beforeShowData;
  IAfterShowData _afterShowData;
  bool _disableBack = true;
  bool _shown = false;
  bool _closed = false;
};

}  // namespace zelmora::ui
