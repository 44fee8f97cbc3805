/*
 * Turns records into pages, each holding prizes of one kind from one record. Kinds form the outer
 * loop, so the sort only settles which record comes first within a kind. Pages point into the
 * records and must be built anew after prizes are removed.
 */
#include "shop/celebrations/unlock_pages.h"

#include <algorithm>

namespace zelmora::shop {
namespace {

/// The prize with the smallest code decides; a record without a kind of its own comes last.
std::ptrdiff_t RankOf(const CelebrationRecord& record) {
  if (record->celebrateMetas.empty()) return std::ssize(UnlockableKinds);
  const auto smallest = std::ranges::min_element(record->celebrateMetas, {}, &records::CelebrateMeta::prizeType);
  return std::ranges::find(UnlockableKinds, smallest->prizeType) - UnlockableKinds.begin();
}

}  // namespace

std::vector<UnlockItemsByType> SortIntoPages(CelebrationRecords& unlocked) {
  std::ranges::stable_sort(unlocked, {}, RankOf);
  std::vector<UnlockItemsByType> pages;
  for (const auto kind : UnlockableKinds) {
    for (const auto& record : unlocked) {
      UnlockItemsByType page{.Record = record, .Kind = kind};
      for (const auto& prize : record->celebrateMetas) {
        // Of 15 avatars in one record the page takes the first 12; the other 3 wait until those
        // are removed and the pages are built again.
        if (prize.prizeType == kind && page.Metas.size() < UnlockItemsByType::Capacity) page.Metas.push_back(&prize);
      }
      if (!page.Metas.empty()) pages.push_back(std::move(page));
    }
  }
  return pages;
}

}  // namespace zelmora::shop
