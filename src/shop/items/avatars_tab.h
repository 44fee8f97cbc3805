/*
 * Adapts ItemTab to avatars: the constructor fixes the package type, and the overrides build the
 * widgets, mark them and read the worn avatar's id.
 */
#pragma once

#include "shop/items/item_tab.h"
#include "ui/avatars/avatar_factory.h"
#include "ui/avatars/profile_avatar.h"

namespace zelmora::shop {

/// The shop's avatars.
class AvatarsTab : public ItemTab {
  Q_OBJECT
  QML_ELEMENT

 public:
  AvatarsTab() : ItemTab(records::PackageTypes::avatar, u"Avatar"_s) {}

 private:
  void Init(ui::IAvatarFactory& avatarFactory) { _avatarFactory = &avatarFactory; }
  void CreateItems(std::vector<records::PackageDto> packages) override;
  [[nodiscard]] int EquippedId(const records::EquiptedItems& worn) const override { return worn.avatar; }
  void Mark(int id, bool equipped) override;
  void OnEquipped(int id) override;

  Injection _injection{this, &AvatarsTab::Init};
  // Has to be injected before CreateItems, which uses it without a null test.
  ui::IAvatarFactory* _avatarFactory = nullptr;
  std::vector<ui::ProfileAvatar*> _avatars;
};

}  // namespace zelmora::shop
