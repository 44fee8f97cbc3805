/*
 * Measures language packs, converts them between the baked list and the runtime map, and merges
 * baked with cached packs. Versions decide between two packs of one language, and the winner is
 * taken whole: their texts are not mixed.
 */
#include "localization/packs/language_pack.h"

#include <algorithm>

#include "platform/text/format.h"

namespace zelmora::localization {

qsizetype SizeOf(const LocalizationSyncData& pack) {
  qsizetype bytes = 0;
  for (const auto& [key, text] : pack.Localizations.asKeyValueRange())
    bytes += key.toUtf8().size() + text.toUtf8().size();
  return bytes;
}

QStringList LanguagesOf(const LanguagePacks& packs) {
  QStringList codes;
  for (const auto& [code, pack] : packs) codes.append(code);
  return codes;
}

LanguagePacks ConvertEditorCacheToRuntime(const std::vector<LocalizationInspectorData>& baked) {
  LanguagePacks packs;
  for (const LocalizationInspectorData& source : baked) {
    const auto known = packs.find(source.LanguageCode);
    // Only a strictly higher known version blocks the source, so an equal one goes on and replaces
    // the earlier pack.
    if (IsBlank(source.LanguageCode) || (known != packs.end() && known->second.Version > source.Version)) continue;

    LocalizationSyncData& pack = packs[source.LanguageCode] = {source.LanguageCode, source.Version, {}};
    for (const auto& [key, text] : source.localizations) {
      // A repeated key overwrites its earlier text.
      if (!key.isEmpty()) pack.Localizations.insert(key, text);
    }
  }
  return packs;
}

std::vector<LocalizationInspectorData> ConvertRuntimeToEditorCache(const LanguagePacks& packs) {
  std::vector<LocalizationInspectorData> baked;
  for (const auto& [code, pack] : packs) {
    LocalizationInspectorData data{pack.LanguageCode, pack.Version, {}};
    for (const auto& [key, text] : pack.Localizations.asKeyValueRange()) data.localizations.push_back({key, text});
    // QHash has no dependable order, so without the sort equal packs could give differently
    // ordered lists.
    std::ranges::sort(data.localizations, std::less(), &LocalizationInspectorData::Data::Key);
    baked.push_back(std::move(data));
  }
  return baked;
}

LanguagePacks ResolveLocalCache(LanguagePacks binaryCache, const LanguagePacks& bakedCache, bool bakedWinsTies) {
  for (const auto& [code, baked] : bakedCache) {
    // A language missing from the cache gets the baked pack here; a cached one is left for the
    // comparison below.
    LocalizationSyncData& chosen = binaryCache.try_emplace(code, baked).first->second;
    // Cached 3 against baked 1 stays cached. At 1 against 1 the baked pack is taken only if it
    // wins ties.
    if (baked.Version > chosen.Version || (bakedWinsTies && baked.Version == chosen.Version)) chosen = baked;
  }
  return binaryCache;
}

}  // namespace zelmora::localization
