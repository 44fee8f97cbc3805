#include "table/intro/table_animator.h"

#include "platform/tween/animate.h"

namespace zelmora::table {
namespace {

// The carpet lies still before the bars and their buttons come in, 800 ms after it has begun.
constexpr auto CarpetEntranceTime = 700ms;
constexpr double FloatingCarpetScale = 1.2;

/// The carpet's edge and its roll must keep together.
Tween RollOut(QQuickItem* item, const char* share) {
  return Animate(item).PropertyTo(share, 1, CarpetEntranceTime).From(0.0).SetEase(Ease::InOutSine);
}

}  // namespace

void PwfAnimatedProp::AnimateTableProps(bool immediate) {
  SetActive(!immediate);
  if (!immediate) RollOut(this, "progress").OnComplete([this] { SetActive(false); });
}

QQuickItem* TableAnimator::Load(const QString& tableId) {
  const QString carpet = _pictures->GetTableImage(tableId);
  SetRoomCarpet(carpet.isEmpty() ? _pictures->GetTableImage(u"table_0"_s) : carpet);
  return _props->TryGetTemplateById(tableId);
}

void TableAnimator::Play(Entrance entrance) {
  SetSpread(1);
  SetLaid(entrance == Entrance::StartStatic);
  const auto rest = [this] { SetLaid(true); };
  if (entrance == Entrance::Start) RollOut(this, "spread").OnComplete(rest);
  if (entrance == Entrance::StartNormal) {
    Animate(this).ScaleTo(1, CarpetEntranceTime).From(FloatingCarpetScale).SetEase(Ease::OutCubic);
    Animate(this).FadeTo(1, CarpetEntranceTime).From(0.0).OnComplete(rest);
  }
}

}  // namespace zelmora::table
