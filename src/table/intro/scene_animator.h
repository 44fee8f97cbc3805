#pragma once

#include <initializer_list>

#include "platform/tween/transform.h"
#include "table/intro/intro_seat.h"
#include "table/intro/table_animator.h"

namespace zelmora::table {

/// The intro of a card table: the view draws back, the carpet comes, the bars bounce in and the seats pop up in turn.
class SceneAnimator : public TimedBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::table::TableAnimator, table)
  ZELMORA_REFERENCES(zelmora::table::IntroSeat, seats)
  /// What the opening zoom scales. It and the two bars may be left out.
  Q_PROPERTY(QQuickItem* camera MEMBER _camera)
  Q_PROPERTY(QQuickItem* header MEMBER _header)
  Q_PROPERTY(QQuickItem* footer MEMBER _footer)

 public:
  using TimedBehaviour::TimedBehaviour;

  /// `immediate` shows the finished table at once.
  void InitSceneAnimator(const QString& tableId, bool immediate);

 private:
  /// One beat of a bar's bounce: a squash or stretch, and a move that happens with it.
  struct BounceStep {
    Scale2D Scale;
    std::optional<int> Timing::* ScaleTime;
    double OffsetY;
    std::optional<int> Timing::* MoveTime;
  };

  void DoIntroSequence();
  void SetHeaderFooterOutsideView();
  void SetAvatarsVisibility(bool visible);
  void ShowTable();
  void DoIntroUI();
  void AppendBounce(QQuickItem* bar, std::initializer_list<BounceStep> steps);

  QQuickItem* _camera = nullptr;
  QQuickItem* _header = nullptr;
  QQuickItem* _footer = nullptr;
  QQuickItem* _props = nullptr;
  Sequence _sequence;
};

}  // namespace zelmora::table
