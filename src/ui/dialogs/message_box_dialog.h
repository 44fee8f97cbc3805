#pragma once

#include <functional>
#include <vector>

#include "ui/dialogs/button_behaviour_view.h"
#include "ui/dialogs/dialog.h"

namespace zelmora::ui {

/// What a message box shows. Its texts are already translated.
struct MessageBoxShowData {
  /// One "Ok" that only closes the box.
  [[nodiscard]] static std::vector<records::Button> DefaultButtons();

  QString Title;
  /// When set, `Title` is a format and these are its values.
  std::optional<FormatArgs> TileValue;
  QString Message;
  /// When set, `Message` is a format and these are its values.
  std::optional<FormatArgs> MessageValue;
  /// The first that does nothing becomes the close button, and the first of any other kind the action button.
  std::vector<records::Button> ButtonsData = DefaultButtons();
  /// Called when either button closes the box, before it closes.
  std::function<void()> OnCloseButtonClicked;
  /// Called after the box has closed, whatever closed it.
  std::function<void()> OnDialogClosed;
};

/// The request for a box with a message and "Ok": `_dialogs->ShowDialog(MessageBoxRequest(text))`.
[[nodiscard]] ShowDialogRequest MessageBoxRequest(QString message, DialogShow placement = DialogShow::REPLACE_CURRENT);

/// The universal alert.
class MessageBoxDialog : public Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, titleText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, contentText)
  ZELMORA_REFERENCE(zelmora::ui::ButtonBehaviourView, actionButton)
  ZELMORA_REFERENCE(zelmora::ui::ButtonBehaviourView, closeButton)

 public:
  [[nodiscard]] DialogType GetDialogType() const override { return DialogType::MessageBox; }
  Task<> OnBeforeShow(IBeforeShowData data) override;
  void Close() override;

  /// The message area grows with its text between a tenth and six tenths of the dialog, and scrolls beyond that.
  Q_INVOKABLE static qreal messageAreaHeight(qreal textHeight, qreal dialogHeight);

 private:
  void SetContent();
  void OnCloseButtonClicked();

  MessageBoxShowData _data;
  bool _canActionButtonClose = false;
};

}  // namespace zelmora::ui
