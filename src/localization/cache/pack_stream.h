#pragma once

#include <QByteArray>

#include "localization/packs/language_pack.h"

// The cache file's encoding: an [MS-NRBF] stream of one fixed layout.
//
//   header, library
//   class PackMap {Comparer, KeyValuePairs -> array of code, -> pack, ...}
//   for each pack:  class LocalizationSyncData {LanguageCode, Version, Localizations -> class TextMap}
//                   class TextMap {Comparer, KeyValuePairs -> array of key, text, ...}
//   end
//
// The reader compares the stream with that layout. No name in the stream ever chooses what is built.

namespace zelmora::localization {

[[nodiscard]] QByteArray EncodePacks(const LanguagePacks& packs);
/// Throws `LocalizationError` for anything but a whole stream of valid packs.
[[nodiscard]] LanguagePacks DecodePacks(QByteArrayView stream);

}  // namespace zelmora::localization
