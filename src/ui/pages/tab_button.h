#pragma once

#include <QQuickItem>

#include "ui/navigation/pages_manager_interface.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

/// The look of the tab button that it lies in; its template is `TabLook`.
class TabButtonView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, activeSection)
  /// The unselected looks, by the side on which the selected tab lies.
  ZELMORA_REFERENCE(QQuickItem, deactiveSectionRight)
  ZELMORA_REFERENCE(QQuickItem, deactiveSectionLeft)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, titleText)
  ZELMORA_PROPERTY(QColor, activeColor, ActiveColor)
  ZELMORA_PROPERTY(QColor, deactiveColor, DeactiveColor)
  ZELMORA_PROPERTY(bool, selected, Selected)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  void Active(bool isActive, int selectedTabNumber, int currentTabNumber);

 private:
  std::optional<int> _originalFontSize;
};

/// The base of the buttons that choose a tab of their page.
class TabButton : public CustomButton {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every page has a tab button of its own.")
  ZELMORA_PROPERTY(int, number, Number)

 public:
  using CustomButton::CustomButton;

  /// Shows whether `tabNumber`, the tab that is open, is this button's.
  void Active(int tabNumber);

 protected:
  /// Asks the navigator for this button's page at `Number()`.
  virtual void ButtonClicked() = 0;

  IPagesManager* _pagesManager = nullptr;

 private:
  void Init(IPagesManager& pagesManager);

  Injection _injection{this, &TabButton::Init};
};

}  // namespace zelmora::ui
