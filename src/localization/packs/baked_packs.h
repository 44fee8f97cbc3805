#pragma once

#include "localization/packs/language_pack.h"

namespace zelmora::localization {

/// The server's version that the baked texts stand for. It sends only what has changed since.
inline constexpr int BakedPackVersion = 1;

/// The packs "En" and "Fa", merged from all files of a folder, each `{"Key/Name": {"en": "...", "fa": "..."}}`.
/// A file that cannot be read is skipped with a warning.
[[nodiscard]] std::vector<LocalizationInspectorData> LoadBakedPacks(const QString& folder = u":/languages"_s);

}  // namespace zelmora::localization
