#pragma once

#include <vector>

#include "localization/game_localization.h"
#include "ui/dialogs/toast_dialog_base.h"

namespace zelmora::table {

/// The toast's text in both games. The key table does not list it.
inline constexpr auto PlayerLeftKey = "Dialog/Toast/PlayerLeft"_L1;

struct ToastShowData_PlayerLeft : ui::ToastDialog_Base::ToastShowData {
  /// `startPos` is the seat's world position.
  ToastShowData_PlayerLeft(const QString& key, QPointF startPos)
      : ToastShowData{localization::GameLocalization::Translate(key)}, StartPos(startPos) {}

  QPointF StartPos;
};

/// Drifts down over the seat of a player who has left, and goes by itself.
class ToastDialog_PlayerLeft : public ui::ToastDialog_Base {
  Q_OBJECT
  QML_ELEMENT

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Toast_PlayerLeft; }

 protected:
  void SetContent() override;
  Task<> PlayAnimation(bool isShowing) override;

 private:
  /// The parts of the other dialogs that are open, in this toast's local terms, each with a margin.
  [[nodiscard]] std::vector<QRectF> OpenDialogContents() const;
  /// The nearest resting place above or below `wanted` where a toast of `size` covers none of them.
  [[nodiscard]] QPointF ClearOfContents(QPointF wanted, QSizeF size) const;
  /// Below the seat, clear of the other dialogs.
  [[nodiscard]] QPointF RestingPlace() const;
  void FollowShape();
  [[nodiscard]] QPointF StartPosition() const {
    const auto* data = std::any_cast<ToastShowData_PlayerLeft>(&BeforeShowData());
    return data ? data->StartPos : QPointF();
  }

  Tween _drift;
};

}  // namespace zelmora::table
