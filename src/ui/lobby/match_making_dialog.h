#pragma once

#include <optional>
#include <vector>

#include <QQuickItem>

#include "realtime/matchmaking/matchmaking_manager.h"
#include "records/matchmaking.h"
#include "session/store/init_data_store.h"
#include "ui/avatars/match_making_remaining_time_handler.h"
#include "ui/avatars/matchmaking_avatar_manager.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog.h"

namespace zelmora::ui {

/// The after-show data of the dialog `MatchMaking`.
struct MatchMakingShowData {
  int RoomId = 0;
  std::chrono::seconds RoomMatchmackingTime{};
  ITouchBlock* TouchBlock = nullptr;
  /// Everyone plays alone, as in Go Fish, so the seats form no teams.
  bool Solo = false;
};

/// The waiting window of an online match: four seats that fill as the server finds players. It ends by raising one of
/// the matchmaking signals, and is also the base of the private room's waiting window.
class MatchMakingDialog : public Dialog {
  Q_OBJECT
  QML_ELEMENT
  /// The local player, the first and second opponents, and the teammate.
  ZELMORA_REFERENCES(zelmora::ui::MatchMakingAvatarBase, avatars)
  ZELMORA_PROPERTY(bool, solo, Solo, false)
  /// A window that overrides `ProcessMatchMaking` and `CloseBtnClicked` needs none.
  Q_PROPERTY(zelmora::ui::MatchMakingRemainingTimeHandler* timeHandler MEMBER _timeHandler)

 public:
  using Dialog::Dialog;

  [[nodiscard]] DialogType GetDialogType() const override { return DialogType::MatchMaking; }
  Task<> OnAfterShow(IAfterShowData data) override;

 protected:
  using Participants = std::vector<records::MatchParticipant>;

  /// Asks for the match. It must call `OnRequestAnswered`, or close the dialog.
  virtual Task<> ProcessMatchMaking(IAfterShowData data);
  virtual void SendMatchMakingSignal(const Participants& participants, const QString& trackerId);
  /// Does not close: whoever cancels the search does.
  void CloseBtnClicked() override;
  /// The window stays unseen until the request has been answered.
  Task<> PlayAnimation(bool isShowing) override;

  void OnRequestAnswered(QString trackerId);
  /// Raises the failure signal and closes.
  void Fail(const QString& localizationKey);
  [[nodiscard]] const QString& TrackerId() const { return _trackerId; }

  session::InitDataStore* _initData = nullptr;
  realtime::MatchmakingManager* _matchmaking = nullptr;

 private:
  void Init(realtime::MatchmakingManager& matchmaking, session::InitDataStore& initData);
  Task<> RequestMatch(int roomId, CancellationToken cancel);
  void SetupAvatars(int localPlayerIndex);
  void NewParticipantJoinedTheMatch(const records::MatchParticipant& participant);
  void OldParticipantLeftTheMatch(const records::MatchParticipant& participant);
  void OnTrackerEnd(const Participants& participants, const QString& trackerId);

  Injection _injection{this, &MatchMakingDialog::Init};
  MatchMakingRemainingTimeHandler* _timeHandler = nullptr;
  TaskSource<> _requestAnswered;
  QString _trackerId;
  bool _seatsAssigned = false;
};

}  // namespace zelmora::ui
