#pragma once

#include "localization/packs/font_style.h"
#include "localization/packs/language_pack.h"

namespace zelmora::localization {

/// What the localization client is given ahead of time.
struct LocalizationSettings {
  /// The game's own: English and Persian with their fonts, the configured keys, and the baked packs as production's.
  [[nodiscard]] static LocalizationSettings ForGame();

  /// The server in use. Every initialization rewrites it.
  QString BaseUrl;
  QString DevBaseUrl;
  QString ProductionBaseUrl;
  QString AppName;
  bool IsProduction = false;
  QString DevApiKey;
  QString ProductionApiKey;
  /// The codes to ask the server for.
  QStringList Languages;
  std::vector<LocalizationFontStyle> Fonts;
  /// The baked packs, which count only in `EditorCacheEnvironment`.
  std::vector<LocalizationInspectorData> EditorCache;
  QString EditorCacheEnvironment;
  /// For baked packs that were written by hand, not taken from the server: a cached pack of their version is then only
  /// an earlier build's copy of them, and lacks whatever has been added since.
  bool EditorCacheWinsTies = false;

  [[nodiscard]] QString CacheEnvironment() const { return IsProduction ? u"production"_s : u"development"_s; }
  [[nodiscard]] QString ResolveApiKey() const { return (IsProduction ? ProductionApiKey : DevApiKey).trimmed(); }
  /// The given address, or else the environment's, or else the one in use, without blanks or a trailing slash.
  [[nodiscard]] QString ResolveBaseUrl(const QString& explicitBaseUrl, bool isProduction) const;
  /// What keeps a request from being made, or none.
  [[nodiscard]] std::optional<QString> ValidateRequestConfiguration() const;
};

[[nodiscard]] QString WithoutTrailingSlashes(QString url);

}  // namespace zelmora::localization
