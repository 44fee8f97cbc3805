#include "ui/dialogs/dialog.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/scene/stage.h"
#include "platform/tween/animate.h"
#include "ui/blocker/touch_block.h"
#include "ui/input/custom_input_field.h"
#include "ui/layout/fill_parent.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

namespace {

constexpr auto PopTime = 200ms;
/// How near the screen's edges a popping panel may come at the height of its overshoot.
constexpr qreal EdgeMargin = 12;

/// The largest scale at which the panel, with what sticks out of it, grows about its centre and stays on the screen.
qreal RoomToGrow(QQuickItem& panel, const QQuickItem& screen) {
  const QSizeF half = panel.size() / 2;
  const QRectF drawn = QRectF(QPointF(), panel.size()).united(panel.childrenRect());
  const QPointF centre = panel.mapToItem(&screen, QPointF(half.width(), half.height()));
  const std::array<std::pair<qreal, qreal>, 4> sides{{
      {centre.x() - EdgeMargin, half.width() - drawn.left()},
      {screen.width() - EdgeMargin - centre.x(), drawn.right() - half.width()},
      {centre.y() - EdgeMargin, half.height() - drawn.top()},
      {screen.height() - EdgeMargin - centre.y(), drawn.bottom() - half.height()},
  }};
  qreal room = std::numeric_limits<qreal>::max();
  for (const auto& [space, reach] : sides) {
    if (reach > 0) room = std::min(room, space / reach);
  }
  return std::max<qreal>(1, room);
}

/// The overshoot of `Ease::OutBack` whose peak is at most `peak`. The curve's peak is 1 + 4s^3 / (27 (s + 1)^2).
double OvershootWithin(qreal peak) {
  const auto peakOf = [](double s) { return 1 + 4 * s * s * s / (27 * (s + 1) * (s + 1)); };
  if (peakOf(DefaultOvershoot) <= peak) return DefaultOvershoot;
  double low = 0;
  double high = DefaultOvershoot;
  for (int step = 0; step < 30; ++step) {
    const double middle = (low + high) / 2;
    (peakOf(middle) <= peak ? low : high) = middle;
  }
  return low;
}

/// How dark the touch blocker's veil is on the screen now; 0 when it is not up.
qreal BlockerVeil() {
  const QQuickItem* layer = Stage::Current().Layer(DrawOrder::TouchBlock);
  qreal darkest = 0;
  for (QQuickItem* item : layer ? layer->childItems() : QList<QQuickItem*>()) {
    if (const auto* block = qobject_cast<TouchBlock*>(item); block && block->isVisible()) {
      darkest = std::max(darkest, block->VeilShown());
    }
  }
  return darkest;
}

}  // namespace

void Dialog::componentComplete() {
  // It is active, so that its parts wake and lay themselves out, but unseen and untouchable until it is shown.
  setOpacity(0);
  setEnabled(false);
  CommonUIBehaviour::componentComplete();
}

Task<> Dialog::OnBeforeShow(IBeforeShowData data) {
  FillParent(*this);
  _beforeShowData = std::move(data);
  return {};
}

Task<> Dialog::OnAfterShow(IAfterShowData data) {
  _afterShowData = std::move(data);
  return {};
}

Task<> Dialog::Show() {
  if (IsClosed()) co_return;
  const bool wasInView = IsShowing();
  if (!std::exchange(_shown, true)) ConnectControls();
  setOpacity(1);
  setEnabled(true);
  SetActive(true);
  OnDialogOpened.Dispatch(this);
  // One that stayed in view under a toast must not pop up again from under the player's finger.
  if (wasInView) co_return;
  if (auto* shade = BlackShade()) shade->Hide();
  TakeOverBlockersVeil();
  if (auto* panel = ContentPanel()) Transform(panel).SetScale(0);
  co_await PlayAnimation(true);
}

void Dialog::TakeOverBlockersVeil() {
  // Over a screen that the touch blocker already dims, the shade takes over at once and at least as dark, so the dim
  // never dips as the blocker goes.
  const qreal blockerVeil = BlockerVeil();
  if (auto* shade = BlackShade(); shade && blockerVeil > 0) shade->TakeOver(blockerVeil);
}

void Dialog::ConnectControls() {
  if (auto* button = GetCachedComponentInChildren<CloseButton>()) {
    button->OnButtonClicked.Subscribe(this, &Dialog::CloseBtnClicked);
  }
  Stage::Current().BackPressed.Subscribe(this, [this] {
    if (IsShowing() && !CustomInputField::TryDismissKeyboardOnBack()) OnBackKey();
  });
}

void Dialog::OnBackKey() {
  if (!_disableBack) Close();
}

Task<> Dialog::PlayAnimation(bool isShowing) {
  auto* content = ContentPanel();
  const Animate panel(content);
  // The pop's overshoot never pushes the panel, or its close mark, past the screen's edge.
  const double overshoot = content ? OvershootWithin(RoomToGrow(*content, *this)) : DefaultOvershoot;
  // A dialog whose pop waited may find the blocker up by now.
  if (isShowing) TakeOverBlockersVeil();
  // The veil fades over the whole pop, steep at first, so that it keeps as close as it can to the growing panel.
  if (auto* shade = BlackShade()) shade->Show(PopTime, CurveOf(Ease::OutQuint));
  co_await (isShowing ? panel.ScaleTo(1, PopTime).From(0).SetEase(Ease::OutBack, overshoot)
                      : panel.ScaleTo(0, PopTime).From(1).SetEase(Ease::Linear));
}

void Dialog::Hide() {
  SetActive(false);
}

void Dialog::Close() {
  if (IsClosed()) return;
  _closed = true;
  OnDialogClosed.Dispatch(this);
  Destroy();
}

void Dialog::FailForWrongData() const {
  throw std::invalid_argument("The dialog " + EnumName(GetDialogType()).toStdString() +
                              " was not given its show data.");
}

}  // namespace zelmora::ui
