/*
 * Keeps the published revisions of each language and merges them into one pack per language on
 * request. `Packs` walks the versions that a client says it holds, and `Pack` works out the
 * changes for each. A language with nothing published is left out of the answer.
 */
#include "standin/lobby/localization_server.h"

#include <set>
#include <utility>

namespace zelmora::standin {

LocalizationServer::LocalizationServer(World& world) {
  RouteTable(world.Routes, this, Access::Localization)
      .Post("localization/get/{text}", R"({"VersionedLanguageCodes": "any", "UserId": "text?"})",
            &LocalizationServer::Packs);
}

void LocalizationServer::Publish(const std::string& language, int version, Texts texts, Keys removedKeys) {
  // Publishing the same version again replaces that revision as a whole.
  _revisionsByLanguage[language][version] = {std::move(texts), std::move(removedKeys)};
}

JsonValue LocalizationServer::Packs(const Request& request) const {
  JsonArray packs;
  for (const auto& held : request.Body.at("VersionedLanguageCodes").as_object()) {
    const std::string language(held.key());
    ExpectShape(held.value(), "int", "the version of " + language);
    if (_revisionsByLanguage.contains(language)) {
      packs.emplace_back(Pack(request.Values[0], language, AsInt(held.value())));
    }
  }
  return packs;
}

JsonObject LocalizationServer::Pack(const std::string& application, const std::string& language,
                                    int heldVersion) const {
  const auto& revisions = _revisionsByLanguage.at(language);
  const int latest = revisions.rbegin()->first;
  JsonObject texts;
  std::set<std::string> removed;
  for (const auto& [version, revision] : revisions) {
    // With versions 1 to 3 published, a client at 2 gets only 3, and one at 3 gets an empty pack.
    // One at 5 is ahead of the latest, so nothing is skipped.
    if (version <= heldVersion && heldVersion <= latest) continue;
    for (const auto& [key, text] : revision.Changed) {
      texts[key] = text;
      // Revisions run in ascending order, so the last word on a key wins: removed in 2 and set
      // again in 3, it goes out as a text and not as removed.
      removed.erase(key);
    }
    for (const auto& key : revision.Removed) {
      texts.erase(key);
      removed.insert(key);
    }
  }
  return {{"AppName", application},
          {"LanguageCode", language},
          {"Version", latest},
          {"Localizations", std::move(texts)},
          {"RemovedKeys", ArrayOf(removed)}};
}

}  // namespace zelmora::standin
