#pragma once

#include "gofish/cards/card_view.h"

namespace zelmora::gofish {

/// A face-down card of the draw pile; its template is `PondCard`. It can be pushed around at any time, and tapped
/// while the pile is open.
class BoardCardView : public CardView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CardView::CardView;

  void Init(QQuickItem* revealPosition, QQuickItem* moveArea, double scaleFactor);

  [[nodiscard]] bool CanReveal() const { return IsInteractable() && !_isRevealing && !_isDragging; }
  [[nodiscard]] bool IsRevealing() const { return _isRevealing; }
  /// The local player's draw, and another seat's. Each shows the card at the reveal point and destroys it, also when
  /// it is cancelled.
  Task<> Reveal(CancellationToken cancel);
  Task<> RevealAnonymous(CancellationToken cancel);

  Event<> Tapped;

 private:
  Task<> ShowAtRevealPoint(TweenTime flight, TweenTime growth, Duration pause, CancellationToken cancel);
  void OnStartDrag();
  void MoveAlong(const PointerEvent& pointer);

  QQuickItem* _revealPosition = nullptr;
  QQuickItem* _moveArea = nullptr;
  bool _isDragging = false;
  bool _isRevealing = false;
};

}  // namespace zelmora::gofish
