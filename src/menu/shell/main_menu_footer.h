#pragma once

#include <QQuickItem>

#include "ui/navigation/footer_button.h"

namespace zelmora::menu {

/// The bar at the foot of the menu, with a button for each main page, and a line that slides to the chosen one.
class MainMenuFooter : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(zelmora::ui::FooterButton, footerButtons)
  ZELMORA_REFERENCE(QQuickItem, homeLine)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  void Active() { SetActive(true); }
  void Deactivate() { SetActive(false); }
  void Select(ui::PageType page, bool withAnimation);

 private:
  void Awake() override;
  void SlideHomeLine(ui::PageType page, bool withAnimation);

  ui::PageType _chosen = ui::PageType::Home;
};

}  // namespace zelmora::menu
