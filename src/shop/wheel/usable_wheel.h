#pragma once

#include "session/store/init_data_store.h"

namespace zelmora::shop {

/// The player's wheel of fortune; null when there is none, or none that can be drawn.
[[nodiscard]] inline const records::UserWOF* UsableWheel(session::InitDataStore& initData) {
  constexpr std::size_t MostSlices = 24;
  const auto& wheel = initData.wof();
  return wheel && !wheel->Items.empty() && wheel->Items.size() <= MostSlices ? &*wheel : nullptr;
}

/// The coins of each slice, in the wheel's order.
[[nodiscard]] inline QList<int> SlicePrizes(const records::UserWOF& wheel) {
  QList<int> prizes;
  for (const auto& slice : wheel.Items) prizes.append(slice.Prize);
  return prizes;
}

}  // namespace zelmora::shop
