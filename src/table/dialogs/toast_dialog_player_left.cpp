#include "table/dialogs/toast_dialog_player_left.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/tween/animate.h"

namespace zelmora::table {
namespace {

constexpr QPointF AboveSeat{0, 100};
constexpr double ScreenEdgeGap = 28;
/// Between the toast and what it keeps clear of, so that the two do not read as one.
constexpr double ContentGap = 28;
constexpr auto ToastFadeTime = 650ms;
constexpr auto ToastDriftTime = 1s;
constexpr auto ToastRestTime = 2s;

/// Where an item and its descendants draw once they are at rest, in the terms of the item at `origin`: their moves,
/// turns and scales, such as those of a dialog's entrance, left out. Only what is visible counts.
QRectF RestingRect(const QQuickItem* item, QPointF origin) {
  if (!item->isVisible()) return {};
  origin += item->position();
  QRectF drawn = item->flags().testFlag(QQuickItem::ItemHasContents) ? QRectF(origin, item->size()) : QRectF();
  for (const QQuickItem* child : item->childItems()) drawn |= RestingRect(child, origin);
  return drawn;
}

}  // namespace

void ToastDialog_PlayerLeft::SetContent() {
  _messageText->SetText(RequireData<ToastShowData_PlayerLeft>().Message);
}

std::vector<QRectF> ToastDialog_PlayerLeft::OpenDialogContents() const {
  std::vector<QRectF> contents;
  if (!parentItem()) return contents;
  for (const QQuickItem* sibling : parentItem()->childItems()) {
    const auto* dialog = qobject_cast<const ui::Dialog*>(sibling);
    if (!dialog || dialog == this || qobject_cast<const ui::ToastDialog_Base*>(dialog) || !dialog->IsShowing())
      continue;
    const QQuickItem* panel = sibling->childItems().value(1);
    if (!panel) continue;
    // Each part of the content apart, so that a toast may rest in a gap between them. A dialog fills the layer, as this
    // toast does, so their corners meet; local terms count up from the centre.
    const QPointF centre(width() / 2, height() / 2);
    for (const QQuickItem* part : panel->childItems()) {
      const QRectF drawn = RestingRect(part, sibling->position() + panel->position() - position());
      if (drawn.isEmpty()) continue;
      const QRectF local(drawn.left() - centre.x(), centre.y() - drawn.bottom(), drawn.width(), drawn.height());
      contents.push_back(local.adjusted(-ContentGap, -ContentGap, ContentGap, ContentGap));
    }
  }
  return contents;
}

QPointF ToastDialog_PlayerLeft::ClearOfContents(QPointF wanted, QSizeF size) const {
  const std::vector<QRectF> contents = OpenDialogContents();
  const auto at = [size](QPointF centre) {
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
  };
  const auto isClear = [&](QPointF centre) {
    return std::ranges::none_of(contents, [&](const QRectF& part) { return part.intersects(at(centre)); });
  };
  if (isClear(wanted)) return wanted;

  const double reach = std::max(0.0, height() / 2 - size.height() / 2 - ScreenEdgeGap);
  std::optional<QPointF> best;
  for (const QRectF& part : contents) {
    for (const double y : {part.top() - size.height() / 2, part.bottom() + size.height() / 2}) {
      const QPointF candidate(wanted.x(), y);
      if (std::abs(y) > reach || !isClear(candidate)) continue;
      if (!best || std::abs(y - wanted.y()) < std::abs(best->y() - wanted.y())) best = candidate;
    }
  }
  return best.value_or(wanted);
}

QPointF ToastDialog_PlayerLeft::RestingPlace() const {
  const QQuickItem* panel = ContentPanel();
  // The side seats are too near the edge to centre the toast on them.
  const double reach = std::max(0.0, (width() - panel->width()) / 2 - ScreenEdgeGap);
  QPointF seat = Transform(const_cast<ToastDialog_PlayerLeft*>(this)).FromWorld(StartPosition());
  seat.setX(std::clamp(seat.x(), -reach, reach));
  // Over an open dialog, such as the trump chooser, it rests where it hides none of that dialog's content.
  return ClearOfContents(seat - AboveSeat, panel->size());
}

void ToastDialog_PlayerLeft::FollowShape() {
  Transform(ContentPanel()).SetLocalPosition(RestingPlace());
}

Task<> ToastDialog_PlayerLeft::PlayAnimation(bool /*isShowing*/) {
  QQuickItem* panel = ContentPanel();
  Transform(panel).SetScale(1);
  // A toast that comes back from under another keeps its first timer.
  if (_drift.IsActive()) return {};

  const QPointF rest = RestingPlace();
  // When the window changes its shape, so may the dialog under the toast.
  for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    connect(this, changed, this, &ToastDialog_PlayerLeft::FollowShape, Qt::UniqueConnection);
  }
  _drift = Sequence(this)
               .Append(Animate(panel).MoveLocalTo(rest, ToastDriftTime).From(rest + 2 * AboveSeat))
               .Join(Animate(panel).FadeTo(1, ToastFadeTime).From(0).SetEase(Ease::OutCubic))
               .AppendInterval(ToastRestTime)
               .OnComplete([this] { Close(); });
  return {};
}

}  // namespace zelmora::table
