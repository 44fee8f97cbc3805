#pragma once

#include <vector>

#include <QStringList>

#include "platform/vocabulary.h"

namespace zelmora::localization {

/// A font family and its fallbacks, for `QFont::setFamilies`. Empty is none.
using FontStack = QStringList;

inline constexpr auto DefaultFontStyleName = "Main"_L1;

/// The fonts of one language within a style.
struct LocalizationLanguageFont {
  LocalizationLanguageFont(const QString& code, FontStack stack)
      : languageCode(code.trimmed()), font(std::move(stack)) {}

  QString languageCode;
  FontStack font;
};

/// A named choice of fonts for each language.
struct LocalizationFontStyle {
  LocalizationFontStyle(const QString& name, bool asDefault, std::vector<LocalizationLanguageFont> fonts);

  QString styleName;
  bool isDefault;
  std::vector<LocalizationLanguageFont> languageFonts;
};

/// The fonts of the named style, or else of the default style. Names and codes match in any letter case.
[[nodiscard]] FontStack ResolveFont(const std::vector<LocalizationFontStyle>& styles, const QString& languageCode,
                                    const QString& styleName);
/// Default styles first, and each name once.
[[nodiscard]] QStringList GetFontStyleNames(const std::vector<LocalizationFontStyle>& styles);

}  // namespace zelmora::localization
