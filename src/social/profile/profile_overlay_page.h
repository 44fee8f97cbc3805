#pragma once

#include <QQuickItem>

#include "ui/pages/overlay_page.h"
#include "ui/pages/tab_button.h"

namespace zelmora::social {

/// The player's own page: statistics on one tab, name and account on the other.
class ProfileOverlayPage : public ui::OverlayPage {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override { return ui::OverlayPageType::Profile; }
};

/// Chooses a tab of the profile.
class ProfileTabButton : public ui::TabButton {
  Q_OBJECT
  QML_ELEMENT

 private:
  void ButtonClicked() override { _pagesManager->ShowOverlayPage(ui::OverlayPageType::Profile, Number()); }
};

}  // namespace zelmora::social
