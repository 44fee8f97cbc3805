/*
 * Chooses fonts by style and language, and lists the style names. ResolveFont tries the requested
 * style first and one default style second, and an empty stack tells the caller that neither has a
 * font for the language.
 */
#include "localization/packs/font_style.h"

#include <algorithm>

#include "platform/text/format.h"

namespace zelmora::localization {
namespace {

bool SameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString StyleNameOrDefault(const QString& name) {
  return IsBlank(name) ? DefaultFontStyleName : name.trimmed();
}

}  // namespace

LocalizationFontStyle::LocalizationFontStyle(const QString& name, bool asDefault,
                                             std::vector<LocalizationLanguageFont> fonts)
    : styleName(StyleNameOrDefault(name)), isDefault(asDefault), languageFonts(std::move(fonts)) {}

FontStack ResolveFont(const std::vector<LocalizationFontStyle>& styles, const QString& languageCode,
                      const QString& styleName) {
  if (IsBlank(languageCode)) return {};
  const auto named = [&](const QString& name) {
    return std::ranges::find_if(styles, [&](const auto& style) { return SameName(style.styleName, name); });
  };
  const auto fontOf = [&](auto style) -> FontStack {
    if (style == styles.end()) return {};
    for (const auto& [code, font] : style->languageFonts) {
      // The constructor has already trimmed the stored code, so only the requested one is trimmed
      // here.
      if (SameName(code, languageCode.trimmed())) return font;
    }
    return {};
  };

  // An unknown style, a style without this language and an empty stack all lead on to the default
  // style.
  if (FontStack font = fontOf(named(StyleNameOrDefault(styleName))); !font.isEmpty()) return font;
  const auto marked = std::ranges::find_if(styles, &LocalizationFontStyle::isDefault);
  // With no style marked as default, the one named "Main" stands in for it.
  return fontOf(marked != styles.end() ? marked : named(DefaultFontStyleName));
}

QStringList GetFontStyleNames(const std::vector<LocalizationFontStyle>& styles) {
  QStringList names;
  // Two passes put the defaults first and keep the given order within each group. If a default
  // "main" and an ordinary "Main" both exist, the default's spelling is listed.
  for (const bool defaults : {true, false}) {
    for (const LocalizationFontStyle& style : styles) {
      if (style.isDefault == defaults && !names.contains(style.styleName, Qt::CaseInsensitive)) {
        names.append(style.styleName);
      }
    }
  }
  return names;
}

}  // namespace zelmora::localization
