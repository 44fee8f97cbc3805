#pragma once

#include <QPointer>

#include "backend/api/client_api_service.h"
#include "liveops/leaderboard/page/leaderboard_page.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::liveops {

/// Pops up on the row that was tapped, and opens that player's card.
class LeaderboardShowProfileButton : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, button)

 public:
  /// From now on the button goes away whenever the page's list moves or changes its size, or the page is hidden.
  void Attach(ILeaderboardPage& page);
  /// Offers the card of `userId` at `place`.
  void Offer(QQuickItem* place, QString userId);
  void Dismiss();

 private:
  void Init(ui::IDialogManager& dialogs, backend::ClientApiService& api, ui::ITouchBlock& touchBlock);
  void Show();
  void Hide();
  Task<> OnUserProfileButtonClicked();
  Task<std::optional<records::GetOtherUsersWithIsFriendStatus>> FetchProfile(CancellationToken cancel);

  Injection _injection{this, &LeaderboardShowProfileButton::Init};
  ui::IDialogManager* _dialogManager = nullptr;
  backend::ClientApiService* _api = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  QString _userId;
  QPointer<QQuickItem> _place;
  bool _isLoading = false;
};

}  // namespace zelmora::liveops
