/*
 * Keeps the built-in timings of the Hokm table as default member initializers, in three groups of
 * optional numbers that HokmAnimationSettings joins by inheritance. GameInitDataVM carries such a
 * record as an optional, the same form that Resolve accepts, and Resolve lays its usable values
 * over Default(). Before that step a field may be empty or negative; afterwards none is empty.
 * Resolve finds the fields through the description lists below the structs, so a field, its
 * initializer and its list entry belong together.
 */
#pragma once

#include <optional>

#include "platform/json/describe.h"

namespace zelmora::records {

/// Timings of the cards in the hand, on the board and in the deal.
struct HokmCardTimings {
  // The initializer is the built-in value itself: Default() and the fallback in Resolve both take
  // it from here, so there is no second table to keep in step. Fields ending in Ms are whole
  // milliseconds.
  std::optional<int> NormalCardPlayMoveToBoardDurationMs = 100;
  std::optional<int> NormalCardPlayScaleToBoardDurationMs = 100;
  // A cut card is given half the time of a normal one, 50 against 100 ms, for both the move and
  // the scaling.
  std::optional<int> CutCardPlayMoveToBoardDurationMs = 50;
  std::optional<int> CutCardPlayScaleToBoardDurationMs = 50;
  std::optional<int> BoardCardCollectResetDurationMs = 200;
  std::optional<int> BoardCardCollectScaleOutDurationMs = 200;
  std::optional<int> BoardCardCollectMoveToWinnerDurationMs = 200;
  std::optional<int> HandCardSelectLiftDurationMs = 50;
  std::optional<int> HandCardSelectResetDurationMs = 50;
  std::optional<int> HandCardDragStraightenDurationMs = 200;
  std::optional<int> DeckPreviewCardMoveToPlayerDurationMs = 200;
  std::optional<int> DeckPreviewCardRotateToPlayerDurationMs = 200;
  // Half of the 200 ms in DeckPreviewCardRotateToPlayerDurationMs, which puts the swap at the
  // middle of the turn when both are counted from the same start.
  std::optional<int> DeckPreviewCardFaceSwapDelayMs = 100;
  // Together with the scale-in of 50 ms this makes 100 ms, half the length of the preview card's
  // move.
  std::optional<int> DeckPreviewCardScaleOutDurationMs = 50;
  std::optional<int> DeckPreviewCardScaleInDurationMs = 50;
  std::optional<int> DealCardTravelToPlayerDurationMs = 500;
  std::optional<int> DealCardSpinDurationMs = 500;
  std::optional<int> DealCardScaleOutDurationMs = 200;
  // This delay plus DealCardScaleOutDurationMs, 300 + 200, equals the 500 ms of travel and spin.
  // Changing one of these values alone breaks that match.
  std::optional<int> DealCardScaleOutDelayMs = 300;
  // Counted per card, so its effect grows with the number of cards: at 50 ms, four steps already
  // add up to 200 ms, the length of DealBatchIntervalMs.
  std::optional<int> DealCardPerCardStaggerMs = 50;
  std::optional<int> DealBatchIntervalMs = 200;
  std::optional<int> TrumpCallerPreviewCardsReturnDelayMs = 1000;
  std::optional<int> HandDeckShowDurationMs = 200;
  std::optional<int> HandDeckHideDurationMs = 200;
  std::optional<int> HandDeckCardCollapseMoveDurationMs = 100;
  std::optional<int> HandDeckCardCollapseRotateDurationMs = 100;
  // Longer than the 100 ms of the two collapse durations above, which leaves 200 ms to spare.
  // Raising those past 300 would use up that margin.
  std::optional<int> HandDeckHideAfterCollapseDelayMs = 300;
  // A rate and not a duration: at 0.8, a distance of 250 pixels takes 200 ms. It is a float
  // because a whole number could not hold a fraction of a millisecond per pixel.
  std::optional<float> HandCardArrangeMsPerPixel = 0.8F;
};
// A field missing from this list is not visited by Resolve, so a received value for it would be
// ignored and the built-in one kept. The same holds for the lists of the other two groups.
ZELMORA_RECORD(HokmCardTimings, NormalCardPlayMoveToBoardDurationMs, NormalCardPlayScaleToBoardDurationMs,
               CutCardPlayMoveToBoardDurationMs, CutCardPlayScaleToBoardDurationMs, BoardCardCollectResetDurationMs,
               BoardCardCollectScaleOutDurationMs, BoardCardCollectMoveToWinnerDurationMs, HandCardSelectLiftDurationMs,
               HandCardSelectResetDurationMs, HandCardDragStraightenDurationMs, DeckPreviewCardMoveToPlayerDurationMs,
               DeckPreviewCardRotateToPlayerDurationMs, DeckPreviewCardFaceSwapDelayMs,
               DeckPreviewCardScaleOutDurationMs, DeckPreviewCardScaleInDurationMs, DealCardTravelToPlayerDurationMs,
               DealCardSpinDurationMs, DealCardScaleOutDurationMs, DealCardScaleOutDelayMs, DealCardPerCardStaggerMs,
               DealBatchIntervalMs, TrumpCallerPreviewCardsReturnDelayMs, HandDeckShowDurationMs,
               HandDeckHideDurationMs, HandDeckCardCollapseMoveDurationMs, HandDeckCardCollapseRotateDurationMs,
               HandDeckHideAfterCollapseDelayMs, HandCardArrangeMsPerPixel);

/// Timings of the Hakem's crown and of choosing and announcing the trump.
struct HokmTrumpTimings {
  std::optional<int> TrumpCallerBeforeCrownDelayMs = 1000;
  std::optional<int> TrumpCallerAfterCrownDelayMs = 1500;
  std::optional<int> TrumpCrownPopScaleDurationMs = 300;
  // Move, scale and rotation of the return share one length of 500 ms but are separate values, so
  // a change to one leaves the others as they are.
  std::optional<int> TrumpCrownReturnMoveDurationMs = 500;
  std::optional<int> TrumpCrownReturnScaleDurationMs = 500;
  std::optional<int> TrumpCrownReturnRotateDurationMs = 500;
  std::optional<int> TrumpCrownReturnDelayMs = 300;
  std::optional<int> TrumpSelectionEntranceStartDelayMs = 133;
  std::optional<int> TrumpSelectionMotifFadeInDurationMs = 93;
  std::optional<int> TrumpSelectionMotifSnapRotationDurationMs = 160;
  // In degrees, and the only field for which Resolve accepts a negative value, since a start angle
  // may lie on either side. It must still be finite, or 45 is used.
  std::optional<float> TrumpSelectionMotifInitialRotationDegrees = 45.0F;
  // A plain factor without a unit. Resolve treats it like the durations, so a negative value falls
  // back to 0.9.
  std::optional<float> TrumpSelectionMotifSnapOvershoot = 0.9F;
  std::optional<int> TrumpSelectionSuitButtonBackgroundMoveDurationMs = 120;
  std::optional<int> TrumpSelectionSuitButtonBackgroundScaleDurationMs = 133;
  std::optional<int> TrumpSelectionSuitButtonBackgroundFadeInDurationMs = 67;
  // Zero is a real setting here, meaning no wait. Resolve tests for at least 0 and not for above
  // 0, so a received 0 also counts as given for the other fields.
  std::optional<int> TrumpSelectionSuitRevealToNextBackgroundDelayMs = 0;
  // A scale factor where 0 is the smallest value that Resolve accepts; the pop overshoot below is
  // above 1, so it exceeds full size by 15 percent.
  std::optional<float> TrumpSelectionSuitButtonBackgroundInitialScale = 0.0F;
  std::optional<float> TrumpSelectionSuitButtonBackgroundPopOvershoot = 1.15F;
  std::optional<int> TrumpSelectionSuitIconFadeInDurationMs = 67;
  std::optional<int> TrumpAnnouncementBeforeScoreboardIconDelayMs = 1333;
  std::optional<int> TrumpAnnouncementAfterScoreboardIconDelayMs = 333;
  std::optional<int> TrumpAnnouncementSuitScaleDurationMs = 667;
  std::optional<int> TrumpAnnouncementSuitMoveToCenterDurationMs = 267;
  std::optional<int> TrumpUnselectedSuitsFadeOutDurationMs = 167;
  std::optional<int> TrumpMessageFrameExpandDurationMs = 200;
  std::optional<int> TrumpMessageTextFadeInDurationMs = 167;
  std::optional<int> ScoreboardTrumpBorderFadeInDurationMs = 133;
  std::optional<int> ScoreboardTrumpIconPopScaleDurationMs = 200;
  // Equal to the settle duration below, 333 ms each, so the move and the scaling end together if
  // they start together.
  std::optional<int> ScoreboardTrumpIconMoveToSlotDurationMs = 333;
  std::optional<int> ScoreboardTrumpIconSettleScaleDurationMs = 333;
};
// The list mixes int and float fields. Resolve handles both with one generic test, which needs
// each listed field to be an optional whose value compares with 0.
ZELMORA_RECORD(HokmTrumpTimings, TrumpCallerBeforeCrownDelayMs, TrumpCallerAfterCrownDelayMs,
               TrumpCrownPopScaleDurationMs, TrumpCrownReturnMoveDurationMs, TrumpCrownReturnScaleDurationMs,
               TrumpCrownReturnRotateDurationMs, TrumpCrownReturnDelayMs, TrumpSelectionEntranceStartDelayMs,
               TrumpSelectionMotifFadeInDurationMs, TrumpSelectionMotifSnapRotationDurationMs,
               TrumpSelectionMotifInitialRotationDegrees, TrumpSelectionMotifSnapOvershoot,
               TrumpSelectionSuitButtonBackgroundMoveDurationMs, TrumpSelectionSuitButtonBackgroundScaleDurationMs,
               TrumpSelectionSuitButtonBackgroundFadeInDurationMs, TrumpSelectionSuitRevealToNextBackgroundDelayMs,
               TrumpSelectionSuitButtonBackgroundInitialScale, TrumpSelectionSuitButtonBackgroundPopOvershoot,
               TrumpSelectionSuitIconFadeInDurationMs, TrumpAnnouncementBeforeScoreboardIconDelayMs,
               TrumpAnnouncementAfterScoreboardIconDelayMs, TrumpAnnouncementSuitScaleDurationMs,
               TrumpAnnouncementSuitMoveToCenterDurationMs, TrumpUnselectedSuitsFadeOutDurationMs,
               TrumpMessageFrameExpandDurationMs, TrumpMessageTextFadeInDurationMs,
               ScoreboardTrumpBorderFadeInDurationMs, ScoreboardTrumpIconPopScaleDurationMs,
               ScoreboardTrumpIconMoveToSlotDurationMs, ScoreboardTrumpIconSettleScaleDurationMs);

/// Timings of the score, the table's intro and the seats.
struct HokmTableTimings {
  std::optional<int> TrickIconSpawnScaleDurationMs = 400;
  std::optional<int> TrickIconSettleScaleDurationMs = 300;
  std::optional<int> TrickIconMoveToCounterDurationMs = 300;
  std::optional<int> TrickCounterScaleUpDurationMs = 200;
  // Scaling up and down takes 200 ms each, 400 ms for the full pulse.
  std::optional<int> TrickCounterScaleDownDurationMs = 200;
  std::optional<int> EndOfHandRevealCardsDurationMs = 2000;
  std::optional<int> InitialDealBeforeTrumpSelectDelayMs = 750;
  std::optional<int> SecondDealBeforeAnimationDelayMs = 2100;
  std::optional<int> InitCommandBeforeUiSetupDelayMs = 2000;
  std::optional<int> SceneIntroBeforeTableDelayMs = 800;
  std::optional<int> SceneIntroBeforeUiDelayMs = 800;
  std::optional<int> SceneIntroBeforeFirstAvatarDelayMs = 400;
  // A wait between neighbours, so it adds up: at 200 ms, the third avatar is 400 ms behind the
  // first.
  std::optional<int> SceneIntroBetweenAvatarsDelayMs = 200;
  // The footer's intro is split into stages with two values each: move and stretch, first bounce,
  // first rebound, second bounce, final. Played in turn with each pair together, the defaults take
  // 200 + 4 × 100 = 600 ms.
  std::optional<int> SceneIntroFooterMoveIntoViewDurationMs = 200;
  std::optional<int> SceneIntroFooterStretchIntoViewDurationMs = 200;
  std::optional<int> SceneIntroFooterFirstBounceAnchorDurationMs = 100;
  std::optional<int> SceneIntroFooterFirstBounceOffsetDurationMs = 100;
  std::optional<int> SceneIntroFooterFirstReboundScaleDurationMs = 100;
  std::optional<int> SceneIntroFooterFirstReboundAnchorDurationMs = 100;
  std::optional<int> SceneIntroFooterSecondBounceScaleDurationMs = 100;
  std::optional<int> SceneIntroFooterSecondBounceAnchorDurationMs = 100;
  std::optional<int> SceneIntroFooterFinalScaleDurationMs = 100;
  std::optional<int> SceneIntroFooterFinalAnchorDurationMs = 100;
  // The header has fewer stages than the footer. Counted the same way, they take 200 + 100 + 100 =
  // 400 ms.
  std::optional<int> SceneIntroHeaderMoveIntoViewDurationMs = 200;
  std::optional<int> SceneIntroHeaderStretchIntoViewDurationMs = 200;
  std::optional<int> SceneIntroHeaderBounceScaleDurationMs = 100;
  std::optional<int> SceneIntroHeaderBounceAnchorDurationMs = 100;
  std::optional<int> SceneIntroHeaderSettleScaleDurationMs = 100;
  std::optional<int> SceneIntroHeaderSettleAnchorDurationMs = 100;
  std::optional<int> AvatarIntroBodyScaleInDurationMs = 500;
  std::optional<int> AvatarIntroBodySettleDurationMs = 300;
  // With this delay the name plate needs 200 + 500 = 700 ms, which is less than the 500 + 300 =
  // 800 ms of the avatar's body.
  std::optional<int> AvatarIntroNamePlateStartDelayMs = 200;
  std::optional<int> AvatarIntroNamePlateMoveDurationMs = 500;
  std::optional<int> AvatarIntroNamePlateScaleDurationMs = 500;
  std::optional<int> PlayerAvatarFadeInDurationMs = 2000;
  std::optional<int> TurnAvatarRotationDurationMs = 600;
  // Half of the 600 ms rotation above, so two such lengths fill one rotation.
  std::optional<int> TurnAvatarScalePulseDurationMs = 300;
  std::optional<int> PlayerRoundWinMoveToCollectDurationMs = 200;
  std::optional<int> PlayerRoundWinReturnDurationMs = 200;
  // Move, wait and return add up to 200 + 500 + 200 = 900 ms with the defaults.
  std::optional<int> PlayerRoundWinReturnDelayMs = 500;
};
ZELMORA_RECORD(HokmTableTimings, TrickIconSpawnScaleDurationMs, TrickIconSettleScaleDurationMs,
               TrickIconMoveToCounterDurationMs, TrickCounterScaleUpDurationMs, TrickCounterScaleDownDurationMs,
               EndOfHandRevealCardsDurationMs, InitialDealBeforeTrumpSelectDelayMs, SecondDealBeforeAnimationDelayMs,
               InitCommandBeforeUiSetupDelayMs, SceneIntroBeforeTableDelayMs, SceneIntroBeforeUiDelayMs,
               SceneIntroBeforeFirstAvatarDelayMs, SceneIntroBetweenAvatarsDelayMs,
               SceneIntroFooterMoveIntoViewDurationMs, SceneIntroFooterStretchIntoViewDurationMs,
               SceneIntroFooterFirstBounceAnchorDurationMs, SceneIntroFooterFirstBounceOffsetDurationMs,
               SceneIntroFooterFirstReboundScaleDurationMs, SceneIntroFooterFirstReboundAnchorDurationMs,
               SceneIntroFooterSecondBounceScaleDurationMs, SceneIntroFooterSecondBounceAnchorDurationMs,
               SceneIntroFooterFinalScaleDurationMs, SceneIntroFooterFinalAnchorDurationMs,
               SceneIntroHeaderMoveIntoViewDurationMs, SceneIntroHeaderStretchIntoViewDurationMs,
               SceneIntroHeaderBounceScaleDurationMs, SceneIntroHeaderBounceAnchorDurationMs,
               SceneIntroHeaderSettleScaleDurationMs, SceneIntroHeaderSettleAnchorDurationMs,
               AvatarIntroBodyScaleInDurationMs, AvatarIntroBodySettleDurationMs, AvatarIntroNamePlateStartDelayMs,
               AvatarIntroNamePlateMoveDurationMs, AvatarIntroNamePlateScaleDurationMs, PlayerAvatarFadeInDurationMs,
               TurnAvatarRotationDurationMs, TurnAvatarScalePulseDurationMs, PlayerRoundWinMoveToCollectDurationMs,
               PlayerRoundWinReturnDurationMs, PlayerRoundWinReturnDelayMs);

/// Every wait and animation length of the Hokm table. A new record holds the built-in values, and the server may change
/// or clear any of them.
struct HokmAnimationSettings : HokmCardTimings, HokmTrumpTimings, HokmTableTimings {
  // Empty braces are enough because each field in the three groups has an initializer, so no
  // optional here is empty. A new field without one would break the promise that Resolve makes.
  [[nodiscard]] static HokmAnimationSettings Default() { return {}; }

  /// A record in which every value is present: the given one where it is usable, else the built-in one.
  [[nodiscard]] static HokmAnimationSettings Resolve(const std::optional<HokmAnimationSettings>& settings);
};
// The record has no fields of its own, so naming the groups here is what makes theirs reachable. A
// new group must be added both to the base list and here, with field names that the other groups
// don't use, as a shared name would be ambiguous through this type.
ZELMORA_COMPOSED_RECORD(HokmAnimationSettings, HokmCardTimings, HokmTrumpTimings, HokmTableTimings);

}  // namespace zelmora::records
