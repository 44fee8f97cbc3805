#pragma once

#include "localization/packs/language_pack.h"

namespace zelmora::localization {

/// Raise it with every release that changes a text: a cached pack of the same version is preferred to the baked one.
inline constexpr int BakedPackVersion = 1;

/// The packs "En" and "Fa", merged from all files of a folder, each `{"Key/Name": {"en": "...", "fa": "..."}}`.
/// A file that cannot be read is skipped with a warning.
[[nodiscard]] std::vector<LocalizationInspectorData> LoadBakedPacks(const QString& folder = u":/languages"_s);

}  // namespace zelmora::localization
