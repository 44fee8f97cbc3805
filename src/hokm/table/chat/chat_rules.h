#pragma once

#include "core/prefs/prefs.h"
#include "localization/game_localization.h"

namespace zelmora::hokm {

[[nodiscard]] inline bool IsChatMuted() {
  return core::Prefs::IsChatMute.Get();
}

/// Texts and canned phrases exist only in Persian; emoji need no language.
[[nodiscard]] inline bool ShowsChatTexts() {
  return !IsChatMuted() && localization::GameLocalization::CurrentLanguage() == localization::LanguageCode::Fa;
}

}  // namespace zelmora::hokm
