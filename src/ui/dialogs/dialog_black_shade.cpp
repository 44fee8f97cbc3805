/*
 * Draws a dialog's backdrop as one rectangle, darkened through the item's opacity, and tracks
 * whether any shade dims the screen. Every shade is in LivingShades from construction to
 * destruction, and the static queries read that list. A shade that leaves the screen notes the
 * frame before it dispatches DimmingChanged, so a listener that asks IsScreenVeiled at once still
 * hears yes while a frame loop exists.
 */
#include "ui/dialogs/dialog_black_shade.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <QQuickWindow>
#include <QSGRectangleNode>

#include "platform/async/frame_loop.h"
#include "platform/tween/animate.h"
#include "ui/layout/fill_parent.h"

namespace zelmora::ui {
namespace {

// The pointers own nothing: the constructor adds each shade and the destructor must remove it.
std::vector<const DialogBlackShade*>& LivingShades() {
  static std::vector<const DialogBlackShade*> shades;
  return shades;
}

/// The frame in which a veil last left the screen; none before the first.
std::optional<std::int64_t> liftedInFrame;

// Without a frame loop there is no number, so a lifted veil leaves no note.
std::optional<std::int64_t> CurrentFrame() {
  if (!FrameLoop::Exists()) return std::nullopt;
  return FrameLoop::Current().FrameCount();
}

// Multiplies the opacity up through all parents, as a shade at 0.6 in a dialog at 0.5 darkens by
// 0.3. The walk stops at the first zero.
qreal EffectiveOpacity(const QQuickItem* item) {
  qreal opacity = 1;
  for (; item && opacity > 0; item = item->parentItem()) opacity *= item->opacity();
  return opacity;
}

}  // namespace

DialogBlackShade::DialogBlackShade(QQuickItem* parent) : CommonUIBehaviour(parent) {
  // Without this flag Qt Quick never calls updatePaintNode.
  setFlag(ItemHasContents);
  setAcceptedMouseButtons(Qt::LeftButton);
  setOpacity(0);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
  LivingShades().push_back(this);
}

DialogBlackShade::~DialogBlackShade() {
  // Asked first, while the shade still has its state. It leaves the list before the dispatch, so
  // that listeners do not count a dying shade.
  const bool wasDimming = IsDimming();
  if (wasDimming) NoteVeilLifted();
  std::erase(LivingShades(), this);
  if (wasDimming) DimmingChanged().Dispatch();
}

bool DialogBlackShade::IsScreenVeiled() {
  // The note is checked for a value first, because two empty optionals would compare equal and
  // report a veil that never was.
  return IsDialogDimming() || (liftedInFrame && liftedInFrame == CurrentFrame());
}

bool DialogBlackShade::IsDialogDimming() {
  return std::ranges::any_of(LivingShades(), &DialogBlackShade::IsDimming);
}

Event<>& DialogBlackShade::DimmingChanged() {
  static Event<> changed;
  return changed;
}

void DialogBlackShade::NoteVeilLifted() {
  liftedInFrame = CurrentFrame();
}

bool DialogBlackShade::IsDimming() const {
  return window() && isVisible() && EffectiveOpacity(this) > 0;
}

void DialogBlackShade::Show(TweenTime duration, EaseCurve curve) {
  // After a takeover at 0.8 with a normal darkness of 0.6 the goal is 0.8, so the fade does not
  // lighten the screen.
  const Tween fade = Animate(this).FadeTo(Darkness(), duration);
  if (curve) fade.SetEase(std::move(curve));
}

void DialogBlackShade::Hide() {
  const bool wasDimming = IsDimming();
  if (wasDimming) NoteVeilLifted();
  // A fade left running would raise the opacity again after it is set to 0.
  Animate(this).Kill();
  _takenOver = 0;
  setOpacity(0);
  if (wasDimming) DimmingChanged().Dispatch();
}

void DialogBlackShade::ShowAtOnce() {
  const bool wasDimming = IsDimming();
  Animate(this).Kill();
  setOpacity(Darkness());
  if (!wasDimming && IsDimming()) DimmingChanged().Dispatch();
}

void DialogBlackShade::TakeOver(qreal veilOpacity) {
  // A dialog that leaves the screen undimmed on purpose stays so.
  _takenOver = _showingAlphaValue > 0 ? veilOpacity : 0;
  ShowAtOnce();
}

void DialogBlackShade::componentComplete() {
  CommonUIBehaviour::componentComplete();
  FillParent(*this);
}

void DialogBlackShade::itemChange(ItemChange change, const ItemChangeData& data) {
  // Checked before the change reaches the component, while the parents' opacity still tells what was on the screen.
  const bool lifted = change == ItemVisibleHasChanged && !data.boolValue && window() && EffectiveOpacity(this) > 0;
  // The item already counts as invisible here, so IsDimming would answer no; the saved result
  // stands in for it below.
  if (lifted) NoteVeilLifted();
  CommonUIBehaviour::itemChange(change, data);
  if (change == ItemVisibleHasChanged && (lifted || IsDimming())) DimmingChanged().Dispatch();
}

QSGNode* DialogBlackShade::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  // The scene graph passes back the node from the last call, or null at first, so the rectangle is
  // made once and then updated.
  auto* rectangle = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
  rectangle->setRect(boundingRect());
  rectangle->setColor(Colour);
  return rectangle;
}

}  // namespace zelmora::ui
