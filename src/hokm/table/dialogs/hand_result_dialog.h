#pragma once

#include <optional>

#include "hokm/match/model/game_state.h"
#include "platform/tween/transform.h"
#include "platform/tween/tween.h"
#include "ui/cells/hand_result_item_view.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/custom_text.h"

namespace zelmora::hokm {

/// The banner that says how a hand ended. It stays until the table clears it.
class HandResultDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  /// These two choose one of the template's six styles. The kind is "normal", "cot" or "trump_cot".
  ZELMORA_PROPERTY(bool, isWin, IsWin, false)
  ZELMORA_PROPERTY(QString, kind, Kind, u"normal"_s)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, resultText)
  /// Clips the frame, and opens from its middle.
  ZELMORA_REFERENCE(QQuickItem, frameRevealMask)
  ZELMORA_REFERENCE(QQuickItem, frame)
  ZELMORA_REFERENCE(QQuickItem, middleDecoration)
  ZELMORA_REFERENCE(QQuickItem, rightDecoration)
  ZELMORA_REFERENCE(QQuickItem, leftDecoration)
  ZELMORA_REFERENCE(QQuickItem, backlight01)
  ZELMORA_REFERENCE(QQuickItem, backlight02)
  /// The match's score after this hand.
  ZELMORA_REFERENCE(zelmora::ui::HandResultItemView, handRow)

 public:
  struct HandResultBeforeShowData {
    bool IsWin = false;
    hokm::WinStatus WinStatus = WinStatus::Normal;
    /// The hand's number in the match, when the table knows it; the score row is shown only then.
    std::optional<int> HandNumber;
    int OurScore = 0;
    int TheirScore = 0;
  };

  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::HandResult; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;

 protected:
  Task<> PlayAnimation(bool isShowing) override;

 private:
  void RevealFrame();
  /// `rest` and `overshoot` count from the banner's middle.
  void ShootOut(QQuickItem* decoration, QPointF rest, QPointF overshoot, Scale2D from, double swell);
  void RevealText();
  void LightUp(QQuickItem* backlight, double from, double swell);

  Sequence _showSequence;
};

}  // namespace zelmora::hokm
