#pragma once

#include <functional>

#include <QQuickItem>

#include "ui/dialogs/toast_dialog_base.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

struct ToastShowData_Pwf {
  [[nodiscard]] bool HasActionButton() const { return OnButtonClicked && !ActionButtonTitle.isEmpty(); }

  QString Message;
  QString ActionButtonTitle;
  std::function<void()> OnButtonClicked;
};

/// The toast of an invitation, with a button that leads to it.
class ToastDialog_PWF : public ui::ToastDialog_Base {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, actionButton)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Toast_PWF; }

 private:
  void SetContent() override;
};

}  // namespace zelmora::social
