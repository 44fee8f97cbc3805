#pragma once

#include "hokm/table/dialogs/trump_selection_dialog_base.h"
#include "ui/animators/loading_object.h"

namespace zelmora::hokm {

/// What the other three see while the Hakem chooses: the Hakem above a message, and the four suits pulsing.
class WaitingForTrumpSelectDialog : public TrumpSelectionDialogBase {
  Q_OBJECT
  QML_ELEMENT
  /// Its objects are the icons of Hearts, Spades, Diamonds and Clubs.
  ZELMORA_REFERENCE(zelmora::ui::LoadingObject, loadingObject)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::WaitingForTrumpSelect; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
  Task<> OnAfterShow(ui::IAfterShowData data) override;

 protected:
  QQuickItem* SingleOutSuit(records::ETrumpSuit suit) override;

 private:
  [[nodiscard]] QQuickItem* GetSuitTransform(records::ETrumpSuit suit) const;
};

}  // namespace zelmora::hokm
