#pragma once

#include <QQuickItem>

#include "records/friends.h"
#include "ui/state/timer_handler.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// An invitation as its row shows it.
struct FriendlyMatchInvitationModel {
  [[nodiscard]] static FriendlyMatchInvitationModel CreateModel(const records::FriendlyMatchInvitationVM& invitation);

  QString MatchToken;
  DateTime ExpireAtUtc;
  QString SenderUsername;
  int Rounds = 0;
};

/// The row of one invitation, which counts down to its end.
class PwfInvitationItem : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, titleText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, conditionText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, choseButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, cancelButton)
  ZELMORA_REFERENCE(zelmora::ui::TimerHandler, timerHandler)
  ZELMORA_PROPERTY(bool, selected, Selected)

 public:
  Event<> OnInvitationChose;
  Event<> OnInvitationCancel;
  /// Raised inside `UpdateView` for an invitation that has expired already.
  Event<> OnInvitationExpired;

  void UpdateView(const FriendlyMatchInvitationModel& model);

 private:
  void Awake() override;
};

}  // namespace zelmora::social
