#pragma once

#include "platform/json/describe.h"

namespace zelmora::records {

enum class Suit { Hearts = 1, Diamonds = 2, Clubs = 3, Spades = 4 };
ZELMORA_ENUM(Suit, Hearts, Diamonds, Clubs, Spades);

/// The four suits under their own codes, and the three no-trump modes.
enum class ETrumpSuit { Hearts = 1, Diamonds = 2, Clubs = 3, Spades = 4, Seras = 5, Naras = 6, TakNaras = 7 };
ZELMORA_ENUM(ETrumpSuit, Hearts, Diamonds, Clubs, Spades, Seras, Naras, TakNaras);

}  // namespace zelmora::records
