#pragma once

#include "backend/api/client_api_service.h"
#include "liveops/events/track/car_mover.h"
#include "liveops/events/track/live_ops_rank.h"
#include "platform/input/pointer_area.h"
#include "records/live_ops.h"
#include "ui/avatars/avatar_view.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::liveops {

/// One member's row in the race view; a tap on another's opens their player card. Its template is `RaceRow`.
class LiveOpsUserItem : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::liveops::CarMover, car)
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  ZELMORA_REFERENCE(zelmora::liveops::LiveOpsRank, rank)
  ZELMORA_REFERENCE(zelmora::platform::PointerArea, tapArea)
  /// The row is the player's own.
  ZELMORA_PROPERTY(bool, mine, Mine, false)
  /// The coins that stand in the finish flag's place; 0 leaves the flag.
  ZELMORA_PROPERTY(int, shownReward, ShownReward, 0)

 public:
  using Component::Component;

  void Init(const records::LOUserData& user, int goal, const QString& suitPicture, bool isLocal, int liveOpsType,
            ui::ITouchBlock& touchBlock);
  /// Only the leader's is shown.
  void SetReward(int amount) { SetShownReward(_user.Rank == 1 ? amount : 0); }
  /// The player's own car drives; any other is put in its place at once.
  Task<> MoveCar();

 private:
  void Receive(ui::IDialogManager& dialogManager, backend::ClientApiService& api);
  Task<> OpenPlayerCard();

  Injection _injection{this, &LiveOpsUserItem::Receive};
  ui::IDialogManager* _dialogManager = nullptr;
  backend::ClientApiService* _api = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  records::LOUserData _user;
  bool _isLoading = false;
};

}  // namespace zelmora::liveops
