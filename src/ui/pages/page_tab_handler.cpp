/*
 * Lays the tab buttons out in one row of equal widths, ordered by their numbers and mirrored for
 * right-to-left languages.
 */
#include "ui/pages/page_tab_handler.h"

#include "localization/game_localization.h"
#include "ui/pages/descendants.h"
#include "ui/pages/tab_button.h"

namespace zelmora::ui {

void PageTabHandler::Awake() {
  auto buttons = DescendantsOf<TabButton>(*this);
  std::ranges::sort(buttons, {}, &TabButton::Number);
  if (localization::GameLocalization::IsRtl()) std::ranges::reverse(buttons);

  // The last button has no spacing after it, so one is added to the width: 320 wide, spacing 10
  // and 3 buttons give a step of 110 and buttons of 100. The lower bound of 1 keeps a row without
  // buttons from dividing by zero.
  const qreal step = (width() + Spacing()) / static_cast<qreal>(std::max<std::size_t>(buttons.size(), 1));
  for (int place = 0; TabButton * button : buttons) {
    button->setPosition({step * place++, 0});
    button->setSize({step - Spacing(), height()});
  }
}

}  // namespace zelmora::ui
