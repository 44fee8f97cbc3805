#pragma once

#include <QQuickItem>

#include "ui/navigation/footer_button.h"

namespace zelmora::menu {

/// The bar at the foot of the menu, with a button for each main page.
class MainMenuFooter : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(zelmora::ui::FooterButton, footerButtons)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  void Active() { SetActive(true); }
  void Deactivate() { SetActive(false); }
  void Select(ui::PageType page, bool withAnimation) {
    for (auto* button : _footerButtons) button->SetButtonSelected(page, withAnimation);
  }
};

}  // namespace zelmora::menu
