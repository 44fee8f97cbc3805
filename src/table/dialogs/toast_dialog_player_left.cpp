#include "table/dialogs/toast_dialog_player_left.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QLineF>

#include "platform/async/frame_loop.h"
#include "platform/time/clock.h"
#include "platform/tween/animate.h"

namespace zelmora::table {
namespace {

constexpr QPointF AboveSeat{0, 100};
constexpr double ScreenEdgeGap = 28;
/// Between the toast and what it keeps clear of, so that the two do not read as one.
constexpr double ContentGap = 28;
/// Between the seat's name and the toast below it.
constexpr double SeatGap = 16;
constexpr auto ToastFadeTime = 650ms;
constexpr auto ToastDriftTime = 1s;
constexpr auto ToastRestTime = 2s;
/// The steps by which a drift is shortened until its way is clear.
constexpr double DriftStep = 20;

/// Where a new resting place is reached from the old one, when a dialog opens or moves under the toast: in step with
/// the waiting message's rise.
constexpr auto RestEaseTime = 300ms;

/// The shifts that a template declares on an item, such as a message that rises once its dialog has made room.
QPointF DeclaredShift(const QQuickItem* item) {
  QPointF shift;
  auto transforms = const_cast<QQuickItem*>(item)->transform();
  for (qsizetype index = 0; index < transforms.count(&transforms); ++index) {
    const QQuickTransform* transform = transforms.at(&transforms, index);
    if (transform->inherits("QQuickTranslate"))
      shift += QPointF(transform->property("x").toDouble(), transform->property("y").toDouble());
  }
  return shift;
}

/// Where an item and its descendants draw once they are at rest, in the terms of the item at `origin`: their moves,
/// turns and scales, such as those of a dialog's entrance, left out, and the shifts their template declares kept.
/// Only what is visible counts.
QRectF RestingRect(const QQuickItem* item, QPointF origin) {
  if (!item->isVisible()) return {};
  origin += item->position() + DeclaredShift(item);
  QRectF drawn = item->flags().testFlag(QQuickItem::ItemHasContents) ? QRectF(origin, item->size()) : QRectF();
  for (const QQuickItem* child : item->childItems()) drawn |= RestingRect(child, origin);
  return drawn;
}

/// Where an item and its descendants draw now, in `target`'s terms. Only what is visible counts.
QRectF DrawnRect(const QQuickItem* item, const QQuickItem* target) {
  if (!item->isVisible()) return {};
  QRectF drawn = item->flags().testFlag(QQuickItem::ItemHasContents)
                     ? item->mapRectToItem(target, QRectF(QPointF(), item->size()))
                     : QRectF();
  for (const QQuickItem* child : item->childItems()) drawn |= DrawnRect(child, target);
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
    const QList<QQuickItem*> layers = sibling->childItems();
    const QQuickItem* panel = layers.value(1);
    if (!panel) continue;
    // Each part of the content apart, so that a toast may rest in a gap between them. A dialog fills the layer, as this
    // toast does, so their corners meet; local terms count up from the centre.
    const QPointF centre(width() / 2, height() / 2);
    const auto keepClearOf = [&](const QRectF& drawn) {
      if (drawn.isEmpty()) return;
      const QRectF local(drawn.left() - centre.x(), centre.y() - drawn.bottom(), drawn.width(), drawn.height());
      contents.push_back(local.adjusted(-ContentGap, -ContentGap, ContentGap, ContentGap));
    };
    for (const QQuickItem* part : panel->childItems())
      keepClearOf(RestingRect(part, sibling->position() + panel->position() - position()));
    // What the dialog draws over its content where it is now, such as the Hakem's seat that the waiting dialog lifts
    // above its message, crown and all.
    for (const QQuickItem* layer : layers.sliced(2)) keepClearOf(DrawnRect(layer, this));
  }
  return contents;
}

bool ToastDialog_PlayerLeft::IsClear(QPointF centre, QSizeF size, const std::vector<QRectF>& contents) {
  const QRectF toast(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
  return std::ranges::none_of(contents, [&](const QRectF& part) { return part.intersects(toast); });
}

QPointF ToastDialog_PlayerLeft::ClearOfContents(QPointF wanted, QSizeF size, std::optional<QRectF> seat) const {
  std::vector<QRectF> contents = OpenDialogContents();
  if (seat) contents.push_back(*seat);
  if (IsClear(wanted, size, contents)) return wanted;

  // Above or below what is in the way, or beside it at the same height; or level with the seat, beside it.
  std::vector<QPointF> candidates;
  if (seat) {
    for (const double x : {seat->right() + size.width() / 2, seat->left() - size.width() / 2})
      candidates.emplace_back(x, seat->center().y());
  }
  for (const QRectF& part : contents) {
    for (const double y : {part.top() - size.height() / 2, part.bottom() + size.height() / 2})
      candidates.emplace_back(wanted.x(), y);
    for (const double x : {part.left() - size.width() / 2, part.right() + size.width() / 2})
      candidates.emplace_back(x, wanted.y());
  }
  const double reachUp = std::max(0.0, height() / 2 - size.height() / 2 - ScreenEdgeGap);
  const double reachAside = std::max(0.0, width() / 2 - size.width() / 2 - ScreenEdgeGap);
  // It drifts down from its seat, so it rests no higher than the seat's middle; nor so far aside that it stands under
  // another seat.
  const double highest = seat ? seat->center().y() : reachUp;
  std::optional<QPointF> best;
  for (const QPointF candidate : candidates) {
    if (candidate.y() > highest || std::abs(candidate.y()) > reachUp || std::abs(candidate.x()) > reachAside) continue;
    if (std::abs(candidate.x() - wanted.x()) > size.width() || !IsClear(candidate, size, contents)) continue;
    if (!best || QLineF(candidate, wanted).length() < QLineF(*best, wanted).length()) best = candidate;
  }
  return best.value_or(wanted);
}

double ToastDialog_PlayerLeft::ClearDrift(double wanted) const {
  const QSizeF size = ContentPanel()->size();
  const std::vector<QRectF> contents = OpenDialogContents();
  for (double drift = wanted; drift > 0; drift -= DriftStep) {
    if (IsClear(_rest + QPointF(0, drift / 2), size + QSizeF(0, drift), contents)) return drift;
  }
  return 0;
}

QPointF ToastDialog_PlayerLeft::SeatPosition() const {
  const auto* data = std::any_cast<ToastShowData_PlayerLeft>(&BeforeShowData());
  if (!data) return {};
  return data->Seat ? Transform(data->Seat).WorldPosition() : data->StartPos;
}

QPointF ToastDialog_PlayerLeft::RestingPlace() const {
  const QQuickItem* panel = ContentPanel();
  // The side seats are too near the edge to centre the toast on them.
  const double reach = std::max(0.0, (width() - panel->width()) / 2 - ScreenEdgeGap);
  QPointF seat = Transform(const_cast<ToastDialog_PlayerLeft*>(this)).FromWorld(SeatPosition());
  seat.setX(std::clamp(seat.x(), -reach, reach));
  QPointF wanted = seat - AboveSeat;
  // Just below the seat's name and its marks, whatever the shape scales the seat to, so that it reads as the seat's own
  // and hides none of them; where a dialog's content lies there, it keeps off the seat as well.
  std::optional<QRectF> keepOff;
  const auto* data = std::any_cast<ToastShowData_PlayerLeft>(&BeforeShowData());
  if (data && data->Seat && data->Seat->window() == window()) {
    const QQuickItem* seatItem = data->Seat;
    const QRectF drawn = RestingRect(seatItem, -seatItem->position());
    if (!drawn.isEmpty()) {
      const QRectF onScreen = mapRectFromScene(seatItem->mapRectToScene(drawn));
      const QRectF local(onScreen.left() - width() / 2, height() / 2 - onScreen.bottom(), onScreen.width(),
                         onScreen.height());
      wanted.setY(local.top() - SeatGap - panel->height() / 2);
      // The seat's box is wider than its picture and its pills, which leaves room beside it.
      keepOff = local.adjusted(0, -SeatGap, 0, SeatGap);
    }
  }
  // Over an open dialog, such as the trump chooser, it rests where it hides none of that dialog's content.
  return ClearOfContents(wanted, panel->size(), keepOff);
}

void ToastDialog_PlayerLeft::updatePolish() {
  ui::ToastDialog_Base::updatePolish();
  if (!_drift.IsActive()) return;
  // A new shape moves the seat and the dialogs under the toast. Otherwise the toast keeps its place for as long as
  // nothing that opens or moves under it comes to lie there.
  if (std::exchange(_reshaped, false)) {
    _rest = _restFrom = RestingPlace();
  } else if (!IsClear(_rest, ContentPanel()->size(), OpenDialogContents())) {
    // It glides there, as the dialog under it comes in.
    _restFrom = ShownRest();
    _restSince = Clock::Current().Elapsed();
    _rest = RestingPlace();
  }
  Place();
}

QPointF ToastDialog_PlayerLeft::ShownRest() const {
  const double progress = (Clock::Current().Elapsed() - _restSince) / std::chrono::duration<double>(RestEaseTime);
  if (progress >= 1) return _rest;
  const double eased = 1 - (1 - progress) * (1 - progress);
  return _restFrom + (_rest - _restFrom) * eased;
}

void ToastDialog_PlayerLeft::OnReshaped() {
  _reshaped = true;
  polish();
}

void ToastDialog_PlayerLeft::SetLift(double lift) {
  _lift = lift;
  Place();
}

void ToastDialog_PlayerLeft::Place() {
  if (QQuickItem* panel = ContentPanel()) Transform(panel).SetLocalPosition(ShownRest() + QPointF(0, _lift));
}

Task<> ToastDialog_PlayerLeft::PlayAnimation(bool /*isShowing*/) {
  QQuickItem* panel = ContentPanel();
  Transform(panel).SetScale(1);
  // A toast that comes back from under another keeps its first timer.
  if (_drift.IsActive()) return {};

  _rest = _restFrom = RestingPlace();
  _reshaped = false;
  // It comes up at the seat and drifts down from there, also to a resting place that an open dialog has pushed further
  // down, so that it is seen to come from its own seat; but its way keeps clear of the open dialogs' contents, so it
  // comes up nearer its rest where they lie on the way.
  const double seat = Transform(this).FromWorld(SeatPosition()).y();
  const double drift = ClearDrift(std::max(2 * AboveSeat.y(), seat + AboveSeat.y() - _rest.y()));
  for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
    connect(this, changed, this, &ToastDialog_PlayerLeft::OnReshaped, Qt::UniqueConnection);
  _frames = FrameLoop::Current().EachFrame([this] { polish(); });
  _drift = Sequence(this)
               .Append(Animate(this).PropertyTo("lift", 0, ToastDriftTime).From(drift))
               .Join(Animate(panel).FadeTo(1, ToastFadeTime).From(0).SetEase(Ease::OutCubic))
               .AppendInterval(ToastRestTime)
               .OnComplete([this] {
                 _frames.Reset();
                 Close();
               });
  return {};
}

}  // namespace zelmora::table
