/*
 * Shows or hides the mark each time the promotion signal is raised, by looking through the
 * packages of the current catalog.
 */
#pragma once

#include <QQuickItem>

#include "core/behaviour/exclamation_mark_base.h"
#include "core/signals/menu_signals.h"
#include "session/store/init_data_store.h"

namespace zelmora::menu {

/// The mark on the shop's button while a package is promoted.
class PromotionBadge : public core::ExclamationMark_Base {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ExclamationMark_Base::ExclamationMark_Base;

 private:
  void Init(session::InitDataStore& initData) {
    core::SignalManager::Get<core::OnPromotionUpdated>().AddListener(this, [this, &initData] {
      const auto catalog = initData.GameInitData()->Catalog;
      // Without a catalog the mark is hidden. One promoted package among many is enough to show
      // it.
      _exclamationMark->setVisible(catalog && std::ranges::any_of(catalog->packages, &records::StoreItemDto::Promoted));
    });
  }

  Injection _injection{this, &PromotionBadge::Init};
};

}  // namespace zelmora::menu
