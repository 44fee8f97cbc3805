#pragma once

#include "hokm/match/controller/table_signals.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::hokm {

/// The icon of one trump, which chooses it when tapped. Its parent is its tile (see `SuitChoice`).
class SelectEsuitButton : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  /// What the tile shows besides the icon.
  ZELMORA_REFERENCE(QQuickItem, backgroundGraphic)
  /// An `ETrumpSuit` code.
  ZELMORA_PROPERTY(int, eSuit, SuitCode, 0)

 public:
  [[nodiscard]] records::ETrumpSuit Suit() const { return static_cast<records::ETrumpSuit>(_eSuit); }
  [[nodiscard]] QQuickItem* BackgroundGraphic() const { return _backgroundGraphic; }
  /// A disabled button takes no taps, but is not greyed.
  void SetSelectionEnabled(bool isEnabled) { setEnabled(isEnabled); }

 protected:
  void OnClicked() override {
    CustomButton::OnClicked();
    core::SignalManager::Get<OnTrumpSelectedSignal>().Dispatch(Suit());
  }
};

}  // namespace zelmora::hokm
