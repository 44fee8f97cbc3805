#pragma once

#include <optional>
#include <vector>

#include <QPointer>

#include "localization/game_localization.h"
#include "platform/async/event.h"
#include "platform/tween/transform.h"
#include "ui/dialogs/toast_dialog_base.h"

namespace zelmora::table {

/// The toast's text in both games. The key table does not list it.
inline constexpr auto PlayerLeftKey = "Dialog/Toast/PlayerLeft"_L1;

struct ToastShowData_PlayerLeft : ui::ToastDialog_Base::ToastShowData {
  /// `startPos` is the seat's world position.
  ToastShowData_PlayerLeft(const QString& key, QPointF startPos)
      : ToastShowData{localization::GameLocalization::Translate(key)}, StartPos(startPos) {}
  /// At the seat, wherever the window's shape puts it while the toast is up.
  ToastShowData_PlayerLeft(const QString& key, QQuickItem* seat)
      : ToastShowData_PlayerLeft(key, Transform(seat).WorldPosition()) {
    Seat = seat;
  }

  QPointF StartPos;
  QPointer<QQuickItem> Seat;
};

/// Drifts down over the seat of a player who has left, and goes by itself.
class ToastDialog_PlayerLeft : public ui::ToastDialog_Base {
  Q_OBJECT
  QML_ELEMENT
  /// How far above its resting place the toast is: it drifts down to none.
  Q_PROPERTY(double lift READ Lift WRITE SetLift)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Toast_PlayerLeft; }

  [[nodiscard]] double Lift() const { return _lift; }
  void SetLift(double lift);

 protected:
  void SetContent() override;
  Task<> PlayAnimation(bool isShowing) override;
  /// Where the toast rests is settled here, once the table and the dialogs under it have taken their places.
  void updatePolish() override;

 private:
  /// The parts of the other dialogs that are open, in this toast's local terms, each with a margin.
  [[nodiscard]] std::vector<QRectF> OpenDialogContents() const;
  /// Whether a toast of `size` centred on `centre` covers none of `contents`.
  [[nodiscard]] static bool IsClear(QPointF centre, QSizeF size, const std::vector<QRectF>& contents);
  /// The nearest resting place to `wanted` where a toast of `size` covers none of them, nor its `seat`: above or below
  /// what is in the way, beside it, or beside the seat.
  [[nodiscard]] QPointF ClearOfContents(QPointF wanted, QSizeF size, std::optional<QRectF> seat = {}) const;
  /// Below the seat, clear of the other dialogs.
  [[nodiscard]] QPointF RestingPlace() const;
  /// How far above its rest, at most `wanted`, the toast may start its drift without crossing the other dialogs'
  /// contents.
  [[nodiscard]] double ClearDrift(double wanted) const;
  [[nodiscard]] QPointF SeatPosition() const;
  void Place();
  void OnReshaped();

  Tween _drift;
  /// Each frame the toast is up, it checks that it still keeps clear of what opens or moves under it.
  Subscription _frames;
  /// Where the toast rests, and where it glides there from since `_restSince`.
  [[nodiscard]] QPointF ShownRest() const;
  QPointF _rest;
  QPointF _restFrom;
  Duration _restSince{};
  double _lift = 0;
  /// The window has changed its shape since the resting place was last found.
  bool _reshaped = false;
};

}  // namespace zelmora::table
