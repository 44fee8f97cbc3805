#pragma once

namespace zelmora::session::InAppReview {

/// Opens the market's page on which the player can rate this game.
void RateAndReview();

}  // namespace zelmora::session::InAppReview
