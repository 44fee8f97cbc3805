/*
 * Lets a button open a page or an overlay by subscribing to its own click when the pages manager
 * is injected.
 */
#pragma once

#include <QQuickItem>

#include "ui/navigation/pages_manager_interface.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

/// A button that opens a main page.
class OpenPageButton : public CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(zelmora::ui::pages::PageType, type, Type)
  ZELMORA_PROPERTY(int, tabNumber, TabNumber)

 public:
  using CustomButton::CustomButton;

 private:
  void Init(IPagesManager& pages) {
    // Type and tab are read at the click, so later property changes count. The manager is held by
    // reference and must outlive the subscription.
    OnButtonClicked.Subscribe(this, [this, &pages] { pages.ShowPage(Type(), true, TabNumber()); });
  }

  Injection _injection{this, &OpenPageButton::Init};
};

/// A button that opens an overlay page.
class OpenOverlayPageButton : public CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(zelmora::ui::overlays::OverlayPageType, type, Type)
  ZELMORA_PROPERTY(int, tabNumber, TabNumber)

 public:
  using CustomButton::CustomButton;

 private:
  void Init(IPagesManager& pages) {
    // The defaults apply to the rest: empty page data, no overlay to return to and a hidden
    // footer.
    OnButtonClicked.Subscribe(this, [this, &pages] { pages.ShowOverlayPage(Type(), TabNumber()); });
  }

  Injection _injection{this, &OpenOverlayPageButton::Init};
};

}  // namespace zelmora::ui
