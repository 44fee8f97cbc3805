/*
 * Serves translated texts from a cache of packs, one for each language, and keeps it in step with
 * a file, the baked packs and the server. `Setup` fills the cache for an environment, and `Get`
 * calls it first, so texts need no explicit start. `Initialize` asks the server for changes, then
 * `Install` puts the merged packs in memory, saves them and tells the listeners. Filling, clearing
 * and refreshing all raise `_operationGeneration`, so an answer that arrives after a newer
 * operation is dropped.
 */
#include "localization/localization_manager.h"

#include "localization/localization_error.h"
#include "localization/localization_log.h"
#include "platform/storage/data_folder.h"

namespace zelmora::localization {

// The threshold is warning, so the `qCInfo` lines below stay silent until a logging rule enables
// them.
Q_LOGGING_CATEGORY(localizationLog, "kesharo.localization", QtWarningMsg)

namespace {

constexpr auto AuthoringUserId = "Editor"_L1;

}  // namespace

QString LocalizationManager::Get(const QString& key, std::span<const FormatArg> args) {
  // Cheap after the first call, since `Setup` returns early while the environment stays the same.
  Setup();
  return GetByLanguage(_currentLanguage, key, args);
}

// Does not run `Setup`, so before the first fill it finds no pack and gives the key back. Without
// arguments the text skips formatting, which leaves any braces in it as they are.
QString LocalizationManager::GetByLanguage(const QString& languageCode, const QString& key,
                                           std::span<const FormatArg> args) const {
  const auto pack = _cache.find(languageCode);
  const QString text = pack == _cache.end() ? key : pack->second.Localizations.value(key, key);
  return args.empty() ? text : FormatWith(text, args);
}

bool LocalizationManager::HasText(const QString& languageCode, const QString& key) const {
  const auto pack = _cache.find(languageCode);
  return pack != _cache.end() && pack->second.Localizations.contains(key);
}

void LocalizationManager::SetCurrentLanguage(const QString& languageCode) {
  _currentLanguage = languageCode;
  OnLocalizationChanged.Dispatch(languageCode);
}

bool LocalizationManager::IsRtl() const {
  // Compares the whole code: `fa` and `FA` match, `fa-IR` does not.
  return QStringList{u"Fa"_s, u"Ar"_s}.contains(_currentLanguage, Qt::CaseInsensitive);
}

FontStack LocalizationManager::ResolveFont(const QString& languageCode, const QString& styleName) const {
  return localization::ResolveFont(Settings.Fonts, languageCode, styleName);
}

QStringList LocalizationManager::GetFontStyleNames() const {
  return localization::GetFontStyleNames(Settings.Fonts);
}

QString LocalizationManager::GetBaseUrl() const {
  return IsBlank(Settings.BaseUrl) ? Settings.ResolveBaseUrl({}, Settings.IsProduction) : Settings.BaseUrl;
}

LanguagePacks LocalizationManager::GetCachedData() {
  Setup();
  return _cache;
}

void LocalizationManager::Setup(std::optional<bool> isProduction) {
  // Must come before `IsProduction` changes, so that unlabelled baked packs count for the
  // environment in force until now and not for the one being entered.
  if (IsBlank(Settings.EditorCacheEnvironment)) Settings.EditorCacheEnvironment = Settings.CacheEnvironment();
  Settings.IsProduction = isProduction.value_or(Settings.IsProduction);
  // An empty optional equals neither true nor false, so the first call goes on to fill the cache.
  if (_cacheIsProduction == Settings.IsProduction) return;

  const bool isSwitch = std::exchange(_cacheIsProduction, Settings.IsProduction).has_value();
  // Taken before the cache is replaced, so that a language only the old environment had is
  // reported as changed too.
  QStringList changed = LanguagesOf(_cache);
  ++_operationGeneration;
  const std::optional<LanguagePacks> stored = TryLoadBinaryCache();
  _cache = ResolveLocalCache(stored.value_or(LanguagePacks()),
                             UsesEditorCache() ? ConvertEditorCacheToRuntime(Settings.EditorCache) : LanguagePacks(),
                             Settings.EditorCacheWinsTies);
  _resolvedCachePersisted = true;
  // Writes only when the merge differs from what was stored. A store that could not be read gives
  // no value, which never equals the packs, so it is written anew.
  if (const auto error = stored == _cache ? std::nullopt : TrySaveCache()) {
    qCWarning(localizationLog, "[loc] Could not persist the resolved local cache: %s", qUtf8Printable(*error));
  }
  qCInfo(localizationLog, "[loc] Localization setup complete. Languages: %zu, source cache: %s", _cache.size(),
         qUtf8Printable(GetCacheFilePath()));

  if (!isSwitch) return;
  changed += LanguagesOf(_cache);
  changed.removeDuplicates();
  LocalizationDataChanged.Dispatch(changed);
}

void LocalizationManager::ClearCache() {
  Setup();
  ++_operationGeneration;
  // The store already holds every language of the baked packs that count.
  const QStringList cleared = LanguagesOf(std::exchange(_cache, {}));
  if (UsesEditorCache()) Settings.EditorCache.clear();
  try {
    GetCacheStore()->Delete();
    _resolvedCachePersisted = true;
  } catch (const std::exception& error) {
    // Makes the next `Install` write the file even if the server reports no change.
    _resolvedCachePersisted = false;
    qCCritical(localizationLog, "[loc] Could not delete localization cache: %s", error.what());
  }
  LocalizationDataChanged.Dispatch(cleared);
  qCInfo(localizationLog, "[loc] Localization cache cleared.");
}

QString LocalizationManager::GetCacheFilePath() const {
  if (!IsBlank(CacheFilePathOverride)) return CacheFilePathOverride;
  return DataFolder::Current().PathOf(Format(u"localization_cache_{0}.dat", Settings.CacheEnvironment()));
}

std::shared_ptr<ILocalizationCacheStore> LocalizationManager::GetCacheStore() const {
  return CacheStoreOverride ? CacheStoreOverride : std::make_shared<BinaryLocalizationCacheStore>(GetCacheFilePath());
}

std::optional<LanguagePacks> LocalizationManager::TryLoadBinaryCache() const {
  try {
    return GetCacheStore()->Load();
  } catch (const std::exception& error) {
    qCWarning(localizationLog, "[loc] Ignoring corrupt binary localization cache: %s", error.what());
    return std::nullopt;
  }
}

std::optional<QString> LocalizationManager::TrySaveCache() {
  try {
    GetCacheStore()->Save(_cache);
    _resolvedCachePersisted = true;
    return std::nullopt;
  } catch (const std::exception& error) {
    _resolvedCachePersisted = false;
    return QString::fromUtf8(error.what());
  }
}

Task<bool> LocalizationManager::Initialize(Initialization how) {
  Setup(how.IsProduction);
  // Taken after `Setup`, which may raise the count itself. If two refreshes overlap as 2 and 3,
  // the answer to 2 no longer matches and is dropped.
  const int operation = ++_operationGeneration;
  const bool isProduction = Settings.IsProduction;
  Settings.BaseUrl = Settings.ResolveBaseUrl(how.BaseUrl, isProduction);
  if (!IsBlank(how.AppName)) Settings.AppName = how.AppName.trimmed();
  if (!how.Update) co_return true;

  if (const auto error = Settings.ValidateRequestConfiguration()) {
    qCCritical(localizationLog, "[loc] %s", qUtf8Printable(*error));
    co_return false;
  }
  const auto answer =
      co_await Client.FetchLocalizationPacksAsync({Settings.BaseUrl, Settings.AppName, Settings.ResolveApiKey()},
                                                  MakePackRequest(Settings.Languages, _cache, how.UserId));
  if (!answer) co_return false;

  try {
    Reconciled reconciled = ReconcileServerData(_cache, *answer);
    // During the wait another operation may have replaced `_cache` or switched the environment, so
    // both are compared before anything is installed.
    if (operation == _operationGeneration && isProduction == Settings.IsProduction) {
      co_return Install(std::move(reconciled), how.UpdateEditorCache);
    }
    qCWarning(localizationLog, "[loc] Localization response ignored because a newer cache operation started.");
  } catch (const LocalizationError& error) {
    qCCritical(localizationLog, "[loc] Invalid localization response: %s", error.what());
  }
  co_return false;
}

bool LocalizationManager::Install(Reconciled reconciled, bool updateEditorCache) {
  const bool changed = !reconciled.ChangedLanguages.isEmpty();
  _cache = std::move(reconciled.Packs);
  if (updateEditorCache) {
    Settings.EditorCacheEnvironment = Settings.CacheEnvironment();
    Settings.EditorCache = ConvertRuntimeToEditorCache(_cache);
  }
  // An unchanged answer still leads to a write when the last one failed.
  const auto error = changed || !_resolvedCachePersisted ? TrySaveCache() : std::nullopt;
  if (error)
    qCCritical(localizationLog, "[loc] Localization data is active but could not be persisted: %s",
               qUtf8Printable(*error));
  // Listeners are told even when saving failed, because the new packs are already in use.
  if (changed) LocalizationDataChanged.Dispatch(reconciled.ChangedLanguages);
  return !error;
}

Task<bool> LocalizationManager::ClearAndInitialize(Initialization how) {
  Setup(how.IsProduction);
  ClearCache();
  // Without an update nothing would write the file again, so a failed delete is reported here.
  // With one, `Install` gets the chance to overwrite it.
  return !how.Update && !_resolvedCachePersisted ? FromResult(false) : Initialize(std::move(how));
}

Task<bool> LocalizationManager::GetAllLocalizationPacksAsync(QString userId) {
  // Passes the present address as the explicit one, so that it wins over the environment's own.
  return Initialize({.BaseUrl = Settings.BaseUrl, .UserId = std::move(userId)});
}

Task<bool> LocalizationManager::UpdateEditorCache(std::optional<bool> isProduction) {
  return Initialize({.IsProduction = isProduction, .UserId = AuthoringUserId, .UpdateEditorCache = true});
}

Task<bool> LocalizationManager::ClearAndUpdateEditorCache() {
  return ClearAndInitialize({.UserId = AuthoringUserId, .UpdateEditorCache = true});
}

QStringList LocalizationManager::TestEmptyValue() {
  Setup();
  if (!_cache.contains(u"En"_s) || !_cache.contains(u"Fa"_s)) {
    qCWarning(localizationLog, "[loc] Test Empty Value requires both En and Fa caches.");
    return {};
  }
  QStringList keys = _cache.at(u"En"_s).Localizations.keys();
  // Tests only for presence: a key whose Persian text is empty is not listed.
  keys.removeIf([this](const QString& key) { return HasText(u"Fa"_s, key); });
  keys.sort();
  qCInfo(localizationLog, "%s", qUtf8Printable(keys.join(u" | ")));
  return keys;
}

}  // namespace zelmora::localization
