#pragma once

#include <memory>
#include <optional>
#include <span>

#include "localization/cache/cache_store.h"
#include "localization/localization_settings.h"
#include "localization/refresh/pack_exchange.h"
#include "platform/async/task.h"
#include "platform/text/format.h"

namespace zelmora::localization {

/// One initialization of the localization client. What is left blank stays as the settings have it.
struct Initialization {
  std::optional<bool> IsProduction;
  QString BaseUrl;
  QString AppName;
  QString UserId;
  /// Asks the server for changes.
  bool Update = true;
  /// Rewrites the baked packs from the result.
  bool UpdateEditorCache = false;
};

/// The localization client. It holds a pack for each language, filled on first use from the cache file and the baked
/// packs and refreshed from the server. The game reaches it through `GameLocalization`.
class LocalizationManager : public Owner {
 public:
  explicit LocalizationManager(LocalizationSettings settings) : Settings(std::move(settings)) {}

  /// The text in the current language, or the key itself. Throws `FormatError` when there are arguments that do not
  /// fit.
  [[nodiscard]] QString Get(const QString& key, std::span<const FormatArg> args = {});
  [[nodiscard]] QString GetByLanguage(const QString& languageCode, const QString& key,
                                      std::span<const FormatArg> args = {}) const;
  [[nodiscard]] bool HasText(const QString& languageCode, const QString& key) const;

  void SetCurrentLanguage(const QString& languageCode);
  [[nodiscard]] const QString& CurrentLanguage() const { return _currentLanguage; }
  [[nodiscard]] bool IsRtl() const;

  [[nodiscard]] FontStack ResolveFont(const QString& languageCode, const QString& styleName) const;
  [[nodiscard]] QStringList GetFontStyleNames() const;
  [[nodiscard]] QString GetBaseUrl() const;
  [[nodiscard]] LanguagePacks GetCachedData();

  /// Fills the store for the environment, unless it is filled for it already.
  void Setup(std::optional<bool> isProduction = {});
  /// Empties the store, this environment's baked packs and its file.
  void ClearCache();
  [[nodiscard]] QString GetCacheFilePath() const;
  [[nodiscard]] bool LastCacheStoreOperationSucceeded() const { return _resolvedCachePersisted; }

  /// False, with a log line, when nothing was installed or when what was installed could not be stored.
  Task<bool> Initialize(Initialization how);
  Task<bool> ClearAndInitialize(Initialization how);
  Task<bool> GetAllLocalizationPacksAsync(QString userId);

  // For authoring: these rewrite `Settings.EditorCache` from the server, or report on it.
  Task<bool> UpdateEditorCache(std::optional<bool> isProduction = {});
  Task<bool> ClearAndUpdateEditorCache();
  /// Logs and gives the English keys that the Persian pack lacks.
  QStringList TestEmptyValue();

  LocalizationSettings Settings;
  LocalizationClient Client;
  QString CacheFilePathOverride;
  std::shared_ptr<ILocalizationCacheStore> CacheStoreOverride;

  /// The packs of these languages changed.
  Event<QStringList> LocalizationDataChanged;
  /// The current language was set, if only to what it was.
  Event<QString> OnLocalizationChanged;

 private:
  [[nodiscard]] std::shared_ptr<ILocalizationCacheStore> GetCacheStore() const;
  [[nodiscard]] bool UsesEditorCache() const { return Settings.EditorCacheEnvironment == Settings.CacheEnvironment(); }
  [[nodiscard]] std::optional<LanguagePacks> TryLoadBinaryCache() const;
  /// Gives the reason when it fails.
  std::optional<QString> TrySaveCache();
  bool Install(Reconciled reconciled, bool updateEditorCache);

  LanguagePacks _cache;
  QString _currentLanguage;
  /// The environment that the store was filled for; none before the first setup.
  std::optional<bool> _cacheIsProduction;
  bool _resolvedCachePersisted = true;
  /// Numbers the operations on the store, so that only the latest refresh installs its answer.
  int _operationGeneration = 0;
};

}  // namespace zelmora::localization
