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
  /// The lines at the end of a message whose columns are apart by tabs, laid out as a table under the rest: its cells
  /// row by row.
  Q_PROPERTY(QStringList tableCells READ TableCells NOTIFY tableChanged)
  Q_PROPERTY(int tableColumns READ TableColumns NOTIFY tableChanged)

 public:
  [[nodiscard]] DialogType GetDialogType() const override { return DialogType::MessageBox; }
  Task<> OnBeforeShow(IBeforeShowData data) override;
  void Close() override;

  /// The message area grows with its text between a tenth and six tenths of the dialog, and scrolls beyond that.
  Q_INVOKABLE static qreal messageAreaHeight(qreal textHeight, qreal dialogHeight);

  [[nodiscard]] const QStringList& TableCells() const { return _tableCells; }
  [[nodiscard]] int TableColumns() const { return _tableColumns; }

 Q_SIGNALS:
  void tableChanged();

 private:
  void SetContent();
  void SplitTable();
  void OnCloseButtonClicked();

  MessageBoxShowData _data;
  bool _canActionButtonClose = false;
  QStringList _tableCells;
  int _tableColumns = 1;
};

}  // namespace zelmora::ui
