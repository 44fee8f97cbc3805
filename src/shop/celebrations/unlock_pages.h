#pragma once

#include "shop/celebrations/celebration_records.h"

namespace zelmora::shop {

/// The unlocked items of one kind in one record.
struct UnlockItemsByType {
  /// The most items that are shown at once; the rest follow on the same page.
  static constexpr std::size_t Capacity = 12;

  CelebrationRecord Record;
  records::CelebrationPrizeType Kind{};
  CelebrationPrizes Metas;
};

/// Orders the records by their first kind of prize, and gives their pages: avatars, then card packs, then rooms.
[[nodiscard]] std::vector<UnlockItemsByType> SortIntoPages(CelebrationRecords& unlocked);

}  // namespace zelmora::shop
