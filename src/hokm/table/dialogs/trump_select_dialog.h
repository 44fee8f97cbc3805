#pragma once

#include "hokm/table/dialogs/select_esuit_button.h"
#include "hokm/table/dialogs/trump_selection_dialog_base.h"

namespace zelmora::hokm {

/// The after-show data of the trump dialog.
struct TrumpSelectShowData {
  /// The three no-trump modes may be chosen too.
  bool IsSarasNaras = false;
};

/// Lets the Hakem choose the trump, once. It stays until the server's word on the trump has been announced.
class TrumpSelectDialog : public TrumpSelectionDialogBase {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, suitsMotif)
  ZELMORA_REFERENCES(QQuickItem, sarasNarasObjects)
  /// In the order of their entrance.
  ZELMORA_REFERENCES(zelmora::hokm::SelectEsuitButton, suitButtons)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::TrumpSelect; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
  Task<> OnAfterShow(ui::IAfterShowData data) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  QQuickItem* SingleOutSuit(records::ETrumpSuit suit) override;

 private:
  /// A button and the tile that it enters with.
  struct SuitEntrancePart {
    SelectEsuitButton* Button;
    QQuickItem* Background;
  };

  void SetButtonsActive(bool active);
  void PrepareEntranceAnimation();
  void PlayEntranceAnimation();

  std::vector<SuitEntrancePart> _suitEntranceParts;
  Sequence _entranceSequence;
};

}  // namespace zelmora::hokm
