/*
 * Turns avatar packages into ProfileAvatar widgets and marks them by id. A click on a widget goes
 * to Choose with this tab bound to it, and an equipped avatar is announced through a signal
 * instead of a direct call.
 */
#include "shop/items/avatars_tab.h"

#include "core/signals/menu_signals.h"

namespace zelmora::shop {

void AvatarsTab::CreateItems(std::vector<records::PackageDto> packages) {
  for (const auto& package : packages) {
    // The factory's count is the upper limit: with 10 avatars there and 12 packages, the last two
    // get no widget.
    if (std::ssize(_avatars) == _avatarFactory->AvatarCount()) break;
    _avatars.push_back(ui::ProfileAvatar::Creat({.Parent = _itemsParent,
                                                 .AvatarId = package.id,
                                                 .IsOwned = IsItemOwned(package.id),
                                                 .Sprite = _avatarFactory->GetAvatarByIconId(ArtIdOf(package)),
                                                 .OnClick = std::bind_front(&AvatarsTab::Choose, this),
                                                 .Price = package.buyAmount.value_or(0),
                                                 .MinLevel = package.min_xp.value_or(0),
                                                 .MinTrophy = package.min_trophy.value_or(0),
                                                 .CurrencyType = package.currencyType},
                                                *_wallet));
  }
  RebuildAllRects();
}

void AvatarsTab::Mark(int id, bool equipped) {
  const auto avatar = std::ranges::find(_avatars, id, &ui::ProfileAvatar::AvatarId);
  // An id with no widget is passed over, which can happen because CreateItems may stop early.
  if (avatar != _avatars.end()) (*avatar)->SelectAvatar(equipped);
}

void AvatarsTab::OnEquipped(int id) {
  core::SignalManager::Get<core::OnRequestAvatarUpdateSignal>().Dispatch(id);
}

}  // namespace zelmora::shop
