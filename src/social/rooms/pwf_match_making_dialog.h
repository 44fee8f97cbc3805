#pragma once

#include <QQuickItem>

#include "realtime/matchmaking/matchmaking_manager.h"
#include "social/rooms/friendly_match_making_show_data.h"
#include "ui/lobby/match_making_dialog.h"
#include "ui/state/timer_handler.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// The waiting window of a private room. It creates or joins the room, and lets its creator share the code.
class PwfMatchMakingDialog : public ui::MatchMakingDialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, shareButton)
  ZELMORA_REFERENCE(zelmora::ui::TimerHandler, timerHandler)
  ZELMORA_PROPERTY(bool, roomCreator, RoomCreator)
  /// The room's entry and when it is paid; empty for a free room.
  ZELMORA_PROPERTY(QString, entryNote, EntryNote)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::FriendlyMatchMaking; }

 private:
  Task<> ProcessMatchMaking(ui::IAfterShowData data) override;
  void SendMatchMakingSignal(const Participants& participants, const QString& trackerId) override;
  void CloseBtnClicked() override;

  Task<> RequestRoom(FriendlyMatchMakingShowData request, CancellationToken cancel);
  void ShowEntry();
  void ShareButtonClicked();
  /// The countdown's end.
  Task<> OnRoomExpired();

  realtime::PwfMatchMakingResponse _invitation;
};

}  // namespace zelmora::social
