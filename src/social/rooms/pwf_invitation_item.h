#pragma once

#include <optional>

#include <QQuickItem>

#include "records/friends.h"
#include "ui/lists/list_scroll_view.h"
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

/// The row of one invitation, which counts down to its end. The list reuses it for whichever invitation is in sight,
/// and itself acts at the end.
class PwfInvitationItem : public ui::ListScrollView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, titleText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, conditionText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, choseButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, cancelButton)
  ZELMORA_REFERENCE(zelmora::ui::TimerHandler, timerHandler)
  ZELMORA_PROPERTY(bool, selected, Selected)

 public:
  using ListScrollView::ListScrollView;

  Event<> OnInvitationChose;
  Event<> OnInvitationCancel;

  /// Counts down to `end` on the game's clock when it is given, else to the model's expiry.
  void UpdateView(const FriendlyMatchInvitationModel& model, std::optional<Duration> end = std::nullopt);
  [[nodiscard]] const QString& MatchToken() const { return _matchToken; }

 private:
  void Awake() override;

  QString _matchToken;
};

}  // namespace zelmora::social
