#pragma once

#include <QQmlComponent>

#include "shop/freecoins/free_coin_item.h"

namespace zelmora::shop {

/// The free-coin offers that are open to the player. Its template is `FreeCoinSection`.
class CoinsTabFreeSectionHandler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  /// One `FreeCoinItem` for each `FreeCoinType`, in the order of the codes.
  ZELMORA_REFERENCES(QQmlComponent, templates)
  ZELMORA_REFERENCE(QQuickItem, itemsParent)

 public:
  /// Makes the items the first time. Later it drops those that were used up in another list.
  void OnShow();

 private:
  void Init(session::InitDataStore& initData) { _initData = &initData; }
  void CreatItems();
  [[nodiscard]] bool IsUsed(int offerId) const;

  Injection _injection{this, &CoinsTabFreeSectionHandler::Init};
  const session::InitDataStore* _initData = nullptr;
  std::vector<FreeCoinItem*> _items;
  bool _itemsCreated = false;
};

}  // namespace zelmora::shop
