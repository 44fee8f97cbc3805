#pragma once

#include "localization/game_localization.h"
#include "ui/dialogs/toast_dialog_base.h"

namespace zelmora::table {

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
  Tween _drift;
};

}  // namespace zelmora::table
