#include "table/dialogs/toast_dialog_player_left.h"

#include <algorithm>

#include "platform/tween/animate.h"

namespace zelmora::table {
namespace {

constexpr QPointF AboveSeat{0, 100};
constexpr double ScreenEdgeGap = 16;
constexpr auto ToastFadeTime = 650ms;
constexpr auto ToastDriftTime = 1s;
constexpr auto ToastRestTime = 2s;

}  // namespace

void ToastDialog_PlayerLeft::SetContent() {
  _messageText->SetText(RequireData<ToastShowData_PlayerLeft>().Message);
}

Task<> ToastDialog_PlayerLeft::PlayAnimation(bool /*isShowing*/) {
  QQuickItem* panel = ContentPanel();
  Transform(panel).SetScale(1);
  // A toast that comes back from under another keeps its first timer.
  if (_drift.IsActive()) return {};

  // The side seats are too near the edge to centre the toast on them.
  const double reach = std::max(0.0, (width() - panel->width()) / 2 - ScreenEdgeGap);
  QPointF seat = Transform(this).FromWorld(RequireData<ToastShowData_PlayerLeft>().StartPos);
  seat.setX(std::clamp(seat.x(), -reach, reach));
  _drift = Sequence(this)
               .Append(Animate(panel).MoveLocalTo(seat - AboveSeat, ToastDriftTime).From(seat + AboveSeat))
               .Join(Animate(panel).FadeTo(1, ToastFadeTime).From(0).SetEase(Ease::OutCubic))
               .AppendInterval(ToastRestTime)
               .OnComplete([this] { Close(); });
  return {};
}

}  // namespace zelmora::table
