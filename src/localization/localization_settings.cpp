/*
 * Supplies the game's localization settings, picks the server address and checks that a request
 * can be made. `ValidateRequestConfiguration` looks only at `BaseUrl` for the address, so
 * `ResolveBaseUrl` has to be applied to that field first.
 */
#include "localization/localization_settings.h"

#include <QUrl>

#include "core/config/settings.h"
#include "localization/packs/baked_packs.h"
#include "platform/text/format.h"

namespace zelmora::localization {

LocalizationSettings LocalizationSettings::ForGame() {
  // May be null, in which case both API keys stay empty.
  const auto* configured = core::ActiveSettings::CurrentOrNull();
  const QString latin = u"Noto Sans"_s;
  const QString persian = u"Noto Sans Arabic UI"_s;
  const QString emoji = u"Noto Color Emoji"_s;
  // `Language::fontFamily` takes the first family, so each language leads with the font for its
  // own script.
  const LocalizationFontStyle mainStyle(DefaultFontStyleName, true,
                                        {{u"En"_s, {latin, persian, emoji}}, {u"Fa"_s, {persian, latin, emoji}}});
  return {.IsProduction = true,
          .DevApiKey = configured ? configured->Values.localizationDevApiKey : QString(),
          .ProductionApiKey = configured ? configured->Values.localizationApiKey : QString(),
          .Languages = {u"En"_s, u"Fa"_s},
          .Fonts = {mainStyle},
          .EditorCache = LoadBakedPacks(),
          .EditorCacheEnvironment = u"production"_s,
          .EditorCacheWinsTies = true};
}

QString LocalizationSettings::ResolveBaseUrl(const QString& explicitBaseUrl, bool isProduction) const {
  // The first address that is not blank wins, so the stored `BaseUrl` counts only when the caller
  // and the environment give none.
  for (const QString& url : {explicitBaseUrl, isProduction ? ProductionBaseUrl : DevBaseUrl, BaseUrl}) {
    if (!IsBlank(url)) return WithoutTrailingSlashes(url.trimmed());
  }
  return {};
}

std::optional<QString> LocalizationSettings::ValidateRequestConfiguration() const {
  const QUrl url(BaseUrl);
  if (url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https")) {
    return u"A valid absolute localization server URL is required."_s;
  }
  if (IsBlank(AppName)) return u"App Name is required."_s;
  if (ResolveApiKey().isEmpty())
    return Format(u"{0} API Key is required.", IsProduction ? "Production" : "Development");
  return std::nullopt;
}

// Removes every slash at the end: `host//` becomes `host`.
QString WithoutTrailingSlashes(QString url) {
  while (url.endsWith(u'/')) url.chop(1);
  return url;
}

}  // namespace zelmora::localization
