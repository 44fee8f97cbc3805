#pragma once

namespace zelmora::ui {

/// What the dialog `ConversionChip` offers: coins for the chips that are missing.
struct ChipConversionShowData {
  int CoinNeededAmount = 0;
  int ChipConvertedAmount = 0;
};

}  // namespace zelmora::ui
