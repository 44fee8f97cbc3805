#include "localization/cache/cache_store.h"

#include <QDir>
#include <QSaveFile>

#include "localization/cache/pack_stream.h"
#include "localization/localization_error.h"

namespace zelmora::localization {

std::optional<LanguagePacks> BinaryLocalizationCacheStore::Load() {
  QFile file(_filePath);
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) throw LocalizationError(file.errorString());
  return DecodePacks(file.readAll());
}

void BinaryLocalizationCacheStore::Save(const LanguagePacks& packs) {
  QFileInfo(_filePath).dir().mkpath(u"."_s);
  const QByteArray bytes = EncodePacks(packs);
  QSaveFile file(_filePath);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw LocalizationError(file.errorString());
  }
}

void BinaryLocalizationCacheStore::Delete() {
  QFile file(_filePath);
  if (file.exists() && !file.remove()) throw LocalizationError(file.errorString());
}

}  // namespace zelmora::localization
