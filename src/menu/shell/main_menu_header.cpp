/*
 * Routes avatar and name signals straight to the avatar view, and gives flying icons their target
 * among the counters.
 */
#include "menu/shell/main_menu_header.h"

#include <stdexcept>

#include "core/signals/menu_signals.h"

namespace zelmora::menu {

void MainMenuHeader::Awake() {
  core::SignalManager::Get<core::OnRequestAvatarUpdateSignal>().AddListener(_avatarView,
                                                                            &ui::AvatarView::SetAvatarById);
  core::SignalManager::Get<core::OnRequestUsernameUpdateSignal>().AddListener(_avatarView,
                                                                              &ui::AvatarView::SetUsername);
}

// Only coins and chips have a counter here; any other type throws, so callers must not ask for
// one.
QPointF MainMenuHeader::GetSplashPosition(ui::SplashTypes type) const {
  if (type == ui::SplashTypes::Coin) return _coinCounter->GetPosition();
  if (type == ui::SplashTypes::Chip) return _chipCounter->GetPosition();
  throw std::out_of_range("types");
}

// Opacity alone does not stop input in Qt Quick, so a header at 0 still needs the two flags.
void MainMenuHeader::Present(qreal opacity, bool interactable, bool blockRaycast) {
  setOpacity(opacity);
  setEnabled(interactable);
  SetBlocksInput(blockRaycast);
}

}  // namespace zelmora::menu
