#pragma once

#include <optional>

#include "localization/packs/language_pack.h"

namespace zelmora::localization {

/// Keeps the packs between runs. Every operation reports a failure by throwing.
class ILocalizationCacheStore {
 public:
  virtual ~ILocalizationCacheStore() = default;

  /// None when nothing is stored.
  [[nodiscard]] virtual std::optional<LanguagePacks> Load() = 0;
  virtual void Save(const LanguagePacks& packs) = 0;
  virtual void Delete() = 0;
};

/// The packs in one file, which is replaced atomically.
class BinaryLocalizationCacheStore final : public ILocalizationCacheStore {
 public:
  /// Every language at its largest pack (`LargestPackBytes`) fits several times over.
  static constexpr qsizetype LargestCacheBytes = 8 * 1024 * 1024;

  explicit BinaryLocalizationCacheStore(QString filePath) : _filePath(std::move(filePath)) {}

  [[nodiscard]] std::optional<LanguagePacks> Load() override;
  void Save(const LanguagePacks& packs) override;
  void Delete() override;

 private:
  QString _filePath;
};

}  // namespace zelmora::localization
