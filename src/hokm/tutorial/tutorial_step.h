#pragma once

#include <QString>

#include "platform/text/enum_name.h"
#include "platform/vocabulary.h"

namespace zelmora::hokm {

/// The steps of the guided match, in their order.
enum class TutorialStep {
  Teams,
  FirstDeal,
  ChooseTrump,
  FirstCard,
  FollowSuit,
  Score,
  LeadTrump,
  HigherTrump,
  NoHearts,
  Cut,
  Finish,
  Done
};
ZELMORA_ENUM(TutorialStep, Teams, FirstDeal, ChooseTrump, FirstCard, FollowSuit, Score, LeadTrump, HigherTrump,
             NoHearts, Cut, Finish, Done);

/// The localization key of a step's help text. `Done` has none.
inline QString HelpKeyOf(TutorialStep step) {
  return u"Guide/Step/"_s + EnumName(step);
}

}  // namespace zelmora::hokm
