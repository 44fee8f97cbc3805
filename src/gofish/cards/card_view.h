#pragma once

#include "platform/input/pointer_area.h"
#include "table/cards/card_view.h"

namespace zelmora::gofish {

using table::Pose;
using table::Space;

/// What the hands, the pile and the sequencer may do with any card of the table.
class ICardView {
 public:
  virtual ~ICardView() = default;

  /// The card's item, which is what a hand or the pile places.
  [[nodiscard]] virtual platform::Transform Transform() const = 0;
  /// The scale that the card's holder gave it.
  [[nodiscard]] virtual double OriginalScale() const = 0;
  /// Turns and moves the card together, after `delay`; a new move stops the running one where it is.
  virtual Tween MoveTo(Pose pose, Space space, TweenTime time, TweenTime delay = {}, Ease ease = Ease::OutQuad) = 0;
  virtual void SetInteractable(bool interactable) = 0;
  virtual void SetDim(bool active) = 0;

 protected:
  ICardView() = default;
  ICardView(const ICardView&) = default;
  ICardView& operator=(const ICardView&) = default;
};

/// What the cards of the pile and of the hands share: they look dimmed exactly while they take no input.
class CardView : public table::CardView, public ICardView {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using table::CardView::CardView;

  [[nodiscard]] platform::Transform Transform() const override {
    return platform::Transform(const_cast<CardView*>(this));
  }
  [[nodiscard]] double OriginalScale() const override { return _originalScale; }
  Tween MoveTo(Pose pose, Space space, TweenTime time, TweenTime delay = {}, Ease ease = Ease::OutQuad) override {
    return table::CardView::MoveTo(pose, space, time, delay, ease);
  }
  void SetInteractable(bool interactable) override { table::CardView::SetInteractable(interactable); }
  void SetDim(bool active) override { table::CardView::SetDim(active); }

 protected:
  /// Sets the card's scale for as long as its holder keeps it.
  void SetOriginalScale(double scale) {
    _originalScale = scale;
    Transform().SetScale(scale);
  }
  void OnInteractableChanged() override { SetDim(!IsInteractable()); }

 private:
  double _originalScale = 1;
};

}  // namespace zelmora::gofish
