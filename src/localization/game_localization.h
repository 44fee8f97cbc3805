#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include <QSet>
#include <QStringList>

#include "localization/localization_settings.h"
#include "platform/ambient.h"
#include "platform/async/task.h"
#include "platform/text/format.h"

namespace zelmora::localization {

class LocalizationManager;

enum class LanguageCode { En = 0, Fa = 1 };

/// The player's language and the texts in it, reached from anywhere: `GameLocalization::Translate(key, coins)`.
/// The application holds the one instance. Without settings, or without an instance, every text is its key.
class GameLocalization : public Ambient<GameLocalization> {
 public:
  static constexpr auto PrefKey = "HokmLanguage"_L1;

  /// With settings it needs a `DataFolder`, for the cache file.
  explicit GameLocalization(std::optional<LocalizationSettings> settings = LocalizationSettings::ForGame());
  ~GameLocalization();

  [[nodiscard]] static LanguageCode CurrentLanguage();
  /// "En" or "Fa".
  [[nodiscard]] static QString CurrentLanguageCode();
  /// "en" or "fa".
  [[nodiscard]] static QString CurrentIsoCode();
  /// "english" or "persian".
  [[nodiscard]] static QString ServerLanguageCode();
  [[nodiscard]] static bool IsRtl();
  [[nodiscard]] static FontStack ResolveFont(const QString& styleName = {});
  /// Every family that a style names for any language, each once.
  [[nodiscard]] static QStringList FontFamilies();

  /// The text of `key` with the arguments in its placeholders. A key without a text stands for itself, and so does one
  /// whose text does not fit the arguments.
  template <class... Args>
  [[nodiscard]] static QString Translate(const QString& key, const Args&... args) {
    return TranslateWith(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
  }
  [[nodiscard]] static QString TranslateWith(const QString& key, std::span<const FormatArg> args);
  /// Everything that was translated and had no text. Servers' own messages pass through `Translate` too.
  [[nodiscard]] static const QSet<QString>& MissingKeys();

  /// Does nothing, and stores nothing, when the language is the current one.
  static void SetLanguage(LanguageCode language, bool persist = true);
  static void SetLanguageFromSavedValue(const QString& savedValue);
  /// Applies only while the player has no stored choice.
  static void SetDefaultLanguage(LanguageCode language);
  static Event<LanguageCode>& LanguageChanged();

  /// Knows the usual names of both languages; anything else is English.
  [[nodiscard]] static LanguageCode Parse(const QString& language);
  [[nodiscard]] static QString NormalizeLanguageForStorage(const QString& savedValue);
  [[nodiscard]] static bool IsRtlLanguage(const QString& language);

  /// Refreshes the packs from the configured server when `update` is on. False when that failed.
  static Task<bool> InitializeAsync(QString userId, bool update);

 private:
  /// The instance, with the stored choice read.
  static GameLocalization& Ready();
  void Apply(LanguageCode language);

  std::unique_ptr<LocalizationManager> _manager;
  bool _didInit = false;
  LanguageCode _currentLanguage = LanguageCode::En;
  Event<LanguageCode> _languageChanged;
  QSet<QString> _missingKeys;
};

/// A key that is translated when it is shown.
class LocalizationKey {
 public:
  LocalizationKey(QString value = {}) : _value(std::move(value)) {}
  LocalizationKey(QLatin1StringView value) : _value(value) {}

  [[nodiscard]] const QString& Value() const { return _value; }
  operator const QString&() const { return _value; }

  template <class... Args>
  [[nodiscard]] QString Translate(const Args&... args) const {
    return GameLocalization::Translate(_value, args...);
  }
  [[nodiscard]] QString ToString() const { return Translate(); }

 private:
  QString _value;
};

}  // namespace zelmora::localization
