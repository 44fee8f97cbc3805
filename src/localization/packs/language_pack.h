#pragma once

#include <map>
#include <vector>

#include <QHash>
#include <QStringList>

#include "platform/vocabulary.h"

namespace zelmora::localization {

/// The texts of one language. A copy is independent of its source, and cheap until either changes.
struct LocalizationSyncData {
  QString LanguageCode;
  int Version = 0;
  QHash<QString, QString> Localizations;

  bool operator==(const LocalizationSyncData&) const = default;
};

/// The most that one language may hold: some twenty times the game's own texts, which are under a thousand keys and
/// 60 KB. A server's pack past either is refused before it reaches the cache, which every start reads whole.
constexpr qsizetype LargestPackKeys = 20'000;
constexpr qsizetype LargestPackBytes = 2 * 1024 * 1024;

/// The UTF-8 bytes of a pack's keys and texts.
[[nodiscard]] qsizetype SizeOf(const LocalizationSyncData& pack);

/// Packs by their language code, which is case-sensitive.
using LanguagePacks = std::map<QString, LocalizationSyncData>;

/// A pack as it is built into the game.
struct LocalizationInspectorData {
  struct Data {
    QString Key;
    QString Value;
  };

  QString LanguageCode;
  int Version = 0;
  std::vector<Data> localizations;
};

/// In ordinal order.
[[nodiscard]] QStringList LanguagesOf(const LanguagePacks& packs);

/// Skips blank codes and empty keys. Of two packs for one language the higher version wins, or else the later.
[[nodiscard]] LanguagePacks ConvertEditorCacheToRuntime(const std::vector<LocalizationInspectorData>& baked);
/// Ordered by language and by key.
[[nodiscard]] std::vector<LocalizationInspectorData> ConvertRuntimeToEditorCache(const LanguagePacks& packs);

/// Every language of either source. A baked pack replaces a cached one when its version is higher, or
/// the same if it wins ties.
[[nodiscard]] LanguagePacks ResolveLocalCache(LanguagePacks binaryCache, const LanguagePacks& bakedCache,
                                              bool bakedWinsTies);

}  // namespace zelmora::localization
