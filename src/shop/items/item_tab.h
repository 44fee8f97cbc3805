#pragma once

#include "ui/pages/tab_in_page.h"

namespace zelmora::shop {

/// A tab of catalogue items of one kind, one of which is worn. Choosing an item buys it if need be, and equips it.
class ItemTab : public ui::TabInPage {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_REFERENCE(QQuickItem, itemsParent)

 protected:
  /// `inventoryName` is what analytics calls the kind.
  ItemTab(records::PackageTypes type, QString inventoryName) : _type(type), _inventoryName(std::move(inventoryName)) {}

  /// Makes an item for each of the packages that it can show; they come in the catalogue's order.
  virtual void CreateItems(std::vector<records::PackageDto> packages) = 0;
  [[nodiscard]] virtual int EquippedId(const records::EquiptedItems& worn) const = 0;
  /// Shows an item as owned, and as worn or not. An id without an item is ignored.
  virtual void Mark(int id, bool equipped) = 0;
  virtual void OnEquipped(int /*id*/) {}

  Task<> Choose(int id);
  [[nodiscard]] static QString ArtIdOf(const records::PackageDto& package) {
    return package.view_object ? package.view_object->icon : QString();
  }

 private:
  void Awake() override;

  records::PackageTypes _type;
  QString _inventoryName;
  std::vector<records::PackageDto> _packages;
  int _equippedId = 0;
};

}  // namespace zelmora::shop
