#pragma once

#include <optional>
#include <vector>

#include <QQuickItem>

#include "liveops/leaderboard/card/leaderboard_show_profile_button.h"
#include "liveops/leaderboard/rows/leaderboard_view_model.h"
#include "liveops/leaderboard/scroll/leaderboard_fast_scroll_handler.h"
#include "ui/lists/list_scroll_handler.h"

namespace zelmora::liveops {

/// The recycled rows of a leaderboard page, with the copy of the player's own row that is pinned beneath them while
/// that row is out of sight below. Its template is `LeaderboardListView`.
class LeaderboardList : public core::CommonUIBehaviour, private ui::IListScrollViewFactory {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::ListScroller, scroller)
  ZELMORA_REFERENCE(zelmora::liveops::LeaderboardFastScrollHandler, fastScrollHandler)
  ZELMORA_REFERENCE(zelmora::liveops::LeaderboardShowProfileButton, profileButton)
  /// The pinned row, which also measures all the others.
  ZELMORA_REFERENCE(zelmora::liveops::LeaderboardViewModel, localPlayerView)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, fastScrollToPlayerButton)
  ZELMORA_PROPERTY(bool, pinsLocalPlayer, PinsLocalPlayer, false)
  ZELMORA_PROPERTY(bool, empty, Empty, true)

 public:
  void Attach(ILeaderboardPage& page);

  [[nodiscard]] LeaderboardFastScrollHandler& FastScroll() const { return *_fastScrollHandler; }
  [[nodiscard]] Event<>& OnFastScrollToPlayerButton() const { return _fastScrollToPlayerButton->OnButtonClicked; }

  /// Starts afresh with these rows, at the top and free to be dragged.
  void ShowRows(std::vector<LeaderboardViewData> rows);
  /// Shows these rows after the others, in place of the extra rows before. The list stays where it is.
  void ShowExtraRows(std::vector<LeaderboardViewData> rows);

  /// The scroll position that has the player's own row in the middle; the top when it is not listed.
  [[nodiscard]] double LocalPlayerPosition() const;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  ui::ListScrollView* Create(QQuickItem* parent) override;
  /// Answers the rows as the list carries them, and notes where the player's own is.
  std::vector<ui::ListScrollData> Enlist(std::vector<LeaderboardViewData> rows);
  void UpdatePinnedRow();

  ILeaderboardPage* _page = nullptr;
  std::unique_ptr<ui::ListScrollHandler> _listScrollHandler;
  std::vector<ui::ListScrollData> _extraRows;
  std::optional<int> _localPlayerIndex;
  bool _hasLocalPlayer = false;
};

}  // namespace zelmora::liveops
