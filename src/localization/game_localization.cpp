/*
 * Gives static access to the current language and to the texts and fonts that go with it. Calls
 * that need the instance reach it through `Ready`, which sets up the manager and applies the
 * stored language on first use. `Apply` keeps the language held here and the manager's in step.
 * `SetLanguage` applies a change first, then stores it, and dispatches `LanguageChanged` last, so
 * listeners already find the new language in place.
 */
#include "localization/game_localization.h"

#include "core/config/settings.h"
#include "localization/localization_log.h"
#include "localization/localization_manager.h"
#include "platform/storage/preference_store.h"

namespace zelmora::localization {
namespace {

/// The name under which the localization server knows the game.
constexpr auto GameKey = "Zelmora"_L1;

// These codes are also what is stored as the preference, so `Parse` must keep recognising them.
QString CodeOf(LanguageCode language) {
  return language == LanguageCode::Fa ? u"Fa"_s : u"En"_s;
}

QString CleanKey(QString key) {
  // An ellipsis and an apostrophe whose UTF-8 was twice misread as Windows-1252.
  static const QString damagedEllipsis = u"\u00C3\u00A2\u00E2\u201A\u00AC\u00C2\u00A6"_s;
  static const QString damagedApostrophe = u"\u00C3\u00A2\u00E2\u201A\u00AC\u00E2\u201E\u00A2"_s;
  key.remove(u'\n').remove(u'\\');
  // The apostrophe becomes a space before double spaces are halved, because that may create a
  // double. The halving is a single pass: four spaces in a row end as two.
  key.replace(damagedEllipsis, QString()).replace(damagedApostrophe, u" "_s).replace(u"  "_s, u" "_s);
  // "Play  now \n" loses its line break, then its double space, then this last space, and is
  // looked up as "Play now".
  if (key.endsWith(u' ')) key.chop(1);
  return key;
}

}  // namespace

GameLocalization::GameLocalization(std::optional<LocalizationSettings> settings)
    : _manager(settings ? std::make_unique<LocalizationManager>(*std::move(settings)) : nullptr) {}

// Defined here because the header only declares `LocalizationManager`, and `unique_ptr` needs the
// whole type to destroy it.
GameLocalization::~GameLocalization() = default;

GameLocalization& GameLocalization::Ready() {
  // The fallback is built only when there is no instance at that moment. Being static, it lives on
  // after this call.
  if (!CurrentOrNull()) static GameLocalization withoutSettings(std::nullopt);
  GameLocalization& self = Current();
  // The flag is set before the work starts, so a call that comes back here during the setup does
  // not start it again.
  if (!std::exchange(self._didInit, true)) {
    if (self._manager) self._manager->Setup();
    const PreferenceStore* preferences = PreferenceStore::CurrentOrNull();
    // Uses `Apply` and not `SetLanguage`, so reading the stored choice neither saves it again nor
    // dispatches a change. Without a preference store, `Parse` falls back to English.
    self.Apply(Parse(preferences ? preferences->GetString(PrefKey) : QString()));
  }
  return self;
}

void GameLocalization::Apply(LanguageCode language) {
  _currentLanguage = language;
  if (_manager) _manager->SetCurrentLanguage(CodeOf(language));
}

LanguageCode GameLocalization::CurrentLanguage() {
  return Ready()._currentLanguage;
}

QString GameLocalization::CurrentLanguageCode() {
  return CodeOf(CurrentLanguage());
}

QString GameLocalization::CurrentIsoCode() {
  return CurrentLanguageCode().toLower();
}

QString GameLocalization::ServerLanguageCode() {
  return CurrentLanguage() == LanguageCode::Fa ? u"persian"_s : u"english"_s;
}

bool GameLocalization::IsRtl() {
  return CurrentLanguage() == LanguageCode::Fa;
}

FontStack GameLocalization::ResolveFont(const QString& styleName) {
  const auto& manager = Ready()._manager;
  return manager ? manager->ResolveFont(CurrentLanguageCode(), styleName) : FontStack();
}

QStringList GameLocalization::FontFamilies() {
  QStringList families;
  if (const auto& manager = Ready()._manager) {
    for (const LocalizationFontStyle& style : manager->Settings.Fonts) {
      for (const LocalizationLanguageFont& language : style.languageFonts) families += language.font;
    }
  }
  families.removeDuplicates();
  return families;
}

QString GameLocalization::TranslateWith(const QString& key, std::span<const FormatArg> args) {
  if (key.isEmpty()) return u""_s;
  GameLocalization& self = Ready();
  const QString cleaned = CleanKey(key);
  try {
    // Without a manager and without arguments the key skips formatting, so braces in it are not
    // taken for placeholders.
    if (!self._manager) return args.empty() ? cleaned : FormatWith(cleaned, args);
    // Missing keys are collected in their cleaned form, the one used for the lookup, so variants
    // that differ only in stray characters count once.
    if (!self._manager->HasText(CurrentLanguageCode(), cleaned)) self._missingKeys.insert(cleaned);
    return self._manager->Get(cleaned, args);
  } catch (const FormatError& error) {
    qCWarning(localizationLog, "[loc] Translation error for key '%s': %s", qUtf8Printable(key), error.what());
    // The caller gets the key exactly as passed in, not the cleaned one.
    return key;
  }
}

const QSet<QString>& GameLocalization::MissingKeys() {
  return Ready()._missingKeys;
}

void GameLocalization::SetLanguage(LanguageCode language, bool persist) {
  GameLocalization& self = Ready();
  // Compared before `Apply`, which overwrites the current language.
  const bool changes = language != self._currentLanguage;
  self.Apply(language);
  if (!changes) return;
  if (PreferenceStore* preferences = PreferenceStore::CurrentOrNull(); preferences && persist) {
    preferences->SetString(PrefKey, CodeOf(language));
    preferences->Save();
  }
  self._languageChanged.Dispatch(language);
}

void GameLocalization::SetLanguageFromSavedValue(const QString& savedValue) {
  SetLanguage(Parse(savedValue));
}

void GameLocalization::SetDefaultLanguage(LanguageCode language) {
  const PreferenceStore* preferences = PreferenceStore::CurrentOrNull();
  // Without a preference store there is no stored choice to respect, so the language is set.
  if (!preferences || !preferences->HasKey(PrefKey)) SetLanguage(language);
}

Event<LanguageCode>& GameLocalization::LanguageChanged() {
  return Ready()._languageChanged;
}

// Case and outer spaces do not matter: " FA-IR " gives `Fa`. "1" is the numeric value of
// `LanguageCode::Fa`.
LanguageCode GameLocalization::Parse(const QString& language) {
  static const QStringList persianNames{u"fa"_s, u"fa-ir"_s, u"persian"_s, u"farsi"_s, u"1"_s};
  return persianNames.contains(language.trimmed(), Qt::CaseInsensitive) ? LanguageCode::Fa : LanguageCode::En;
}

QString GameLocalization::NormalizeLanguageForStorage(const QString& savedValue) {
  return CodeOf(Parse(savedValue));
}

bool GameLocalization::IsRtlLanguage(const QString& language) {
  // `Parse` takes Arabic for English, as it does any name it does not know, so this right-to-left
  // language is tested separately.
  return Parse(language) == LanguageCode::Fa || language.compare(u"Ar", Qt::CaseInsensitive) == 0;
}

Task<bool> GameLocalization::InitializeAsync(QString userId, bool update) {
  LocalizationManager* manager = Ready()._manager.get();
  // Without a manager there is nothing to refresh, and the caller gets a finished task holding
  // false.
  if (!manager) return FromResult(false);

  LocalizationSettings& settings = manager->Settings;
  const auto* configured = core::ActiveSettings::CurrentOrNull();
  const QString baseUrl = configured ? WithoutTrailingSlashes(configured->Values.LingmereUrl()) : QString();
  // A configured address replaces both addresses in the manager's settings. A blank one leaves
  // them as they were.
  if (!IsBlank(baseUrl)) settings.BaseUrl = settings.ProductionBaseUrl = baseUrl;
  return manager->Initialize({.IsProduction = true,
                              .BaseUrl = baseUrl,
                              .AppName = settings.AppName.isEmpty() ? GameKey : settings.AppName,
                              .UserId = std::move(userId),
                              .Update = update});
}

}  // namespace zelmora::localization
