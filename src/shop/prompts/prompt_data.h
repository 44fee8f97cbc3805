#pragma once

// What the menu hands to the dialogs that it opens by itself.

#include <functional>
#include <optional>
#include <vector>

namespace zelmora::shop {

/// The before-show data of `LimitedTimeOfferPromotion`.
struct PromotionDialogData {
  std::function<void()> OnConfirm;
  /// For a player who turns the offer down.
  std::function<void()> OnClose;
  std::vector<std::optional<int>> IconIds;
};

/// The before-show data of `DailyRewardNotify`.
struct DailyRewardNotifyShowData {
  /// Called whatever closed the dialog.
  std::function<void()> OnDialogClosed;
  /// Called once the dialog has gone, also when it was cleared away with all others and never closed.
  std::function<void()> OnDialogGone;
};

}  // namespace zelmora::shop
