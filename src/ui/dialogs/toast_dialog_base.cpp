/*
 * Runs a toast's whole visit as one tween sequence: slide in, stay, slide out, close.
 * `OnBeforeShow` prepares the shade and the message, and `PlayAnimation` starts the sequence in
 * `_visit`, whose completion closes the dialog.
 */
#include "ui/dialogs/toast_dialog_base.h"

#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr QPointF ToastAway{0, 500};
constexpr auto ToastSlideTime = 500ms;
constexpr auto ToastStayTime = 5s;

}  // namespace

Task<> ToastDialog_Base::OnBeforeShow(IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  if (auto* shade = BlackShade()) shade->LetTapsThrough();
  SetContent();
}

void ToastDialog_Base::SetContent() {
  _messageText->SetText(RequireData<ToastShowData>().Message);
}

Task<> ToastDialog_Base::PlayAnimation(bool isShowing) {
  Transform(ContentPanel()).SetScale(1);
  // A toast that comes back from under another dialog keeps its first timer.
  if (_visit.IsActive()) return {};
  const Animate panel(ContentPanel());
  const QPointF start = isShowing ? ToastAway : QPointF();
  // When showing, the offset goes from (0, 500) to (0, 0), rests there and returns to (0, 500):
  // 0.5 + 5 + 0.5 = 6 seconds until the close.
  _visit = Sequence(this)
               .Append(panel.OffsetTo(ToastAway - start, ToastSlideTime).From(start))
               .AppendInterval(ToastStayTime)
               .Append(panel.OffsetTo(start, ToastSlideTime))
               .OnComplete([this] { Dialog::Close(); });
  return {};
}

}  // namespace zelmora::ui
