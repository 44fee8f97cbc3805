/*
 * Keeps the language packs in a single file of limited size, and reports unreadable, oversized or
 * unwritable files as `LocalizationError`.
 */
#include "localization/cache/cache_store.h"

#include <QDir>
#include <QFileInfo>

#include "localization/cache/pack_stream.h"
#include "localization/localization_error.h"
#include "platform/storage/data_folder.h"

namespace zelmora::localization {

std::optional<LanguagePacks> BinaryLocalizationCacheStore::Load() {
  // `exists()` follows links, so a dangling link looks absent. The second test sends it on to the
  // read instead of passing it off as an empty cache.
  if (!QFileInfo(_filePath).exists() && !QFileInfo(_filePath).isSymLink()) return std::nullopt;
  try {
    const auto bytes = ReadPlainFile(_filePath, LargestCacheBytes);
    if (!bytes) throw LocalizationError(u"The cache cannot be read."_s);
    return DecodePacks(*bytes);
  } catch (const DamagedFileError& damage) {
    throw LocalizationError(QString::fromStdString(damage.what()));
  }
}

void BinaryLocalizationCacheStore::Save(const LanguagePacks& packs) {
  QFileInfo(_filePath).dir().mkpath(u"."_s);
  const QByteArray bytes = EncodePacks(packs);
  // `Load` reads with the same limit, so a larger file must not be written: it could not be loaded
  // again.
  if (bytes.size() > LargestCacheBytes) throw LocalizationError(u"The packs are too large to be kept."_s);
  if (!WritePlainFile(_filePath, bytes, FileAccess::Default)) {
    throw LocalizationError(u"The cache could not be written."_s);
  }
}

void BinaryLocalizationCacheStore::Delete() {
  if (!RemovePlainFile(_filePath)) throw LocalizationError(u"The cache could not be deleted."_s);
}

}  // namespace zelmora::localization
