/*
 * Holds the instantiations that the header declares `extern`, and forwards saving and clearing to
 * the current store.
 */
#include "core/prefs/prefs.h"

namespace zelmora::core {

// Each line needs its `extern template` partner in the header.
template class RecordPref<RecoverRoomData>;
template class CachedPref<records::CatalogPackageVM>;
template class CachedPref<std::vector<records::LevelDTO>>;

void Prefs::Save() {
  PreferenceStore::Current().Save();
}

void Prefs::DeleteAll() {
  PreferenceStore::Current().DeleteAll();
  Save();
}

}  // namespace zelmora::core
