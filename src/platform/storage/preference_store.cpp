/*
 * Holds the preferences as a JSON object in memory, read once at the start and written back whole.
 * Changes end in `MarkChanged`, which sets `_changed` and starts the timer; `Save`, called by the
 * timer, the destructor or a user of the store, writes only while that flag is set. The folder is
 * held by reference and must outlive the store, whose destructor still writes to it.
 */
#include "platform/storage/preference_store.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include "platform/log.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

const QString PreferencesFile = u"preferences.json"_s;
/// Far above the few dozen short values that the game keeps.
constexpr qsizetype LargestPreferencesBytes = 1 << 20;

}  // namespace

PreferenceStore::PreferenceStore(const DataFolder& folder) : _folder(folder) {
  _autoSave.setSingleShot(true);
  _autoSave.callOnTimeout([this] { Save(); });

  if (!_folder.Exists(PreferencesFile)) return;
  QJsonDocument document;
  try {
    document = QJsonDocument::fromJson(_folder.Read(PreferencesFile, LargestPreferencesBytes).value_or(QByteArray()));
  } catch (const DamagedFileError&) {
    // Left for the next save to replace.
  }
  if (!document.isObject()) qCWarning(EngineLog, "The stored preferences are damaged; starting with none.");
  _values = document.object();
}

PreferenceStore::~PreferenceStore() {
  Save();
}

QString PreferenceStore::GetString(const QString& key, const QString& fallback) const {
  return _values.value(key).toString(fallback);
}

int PreferenceStore::GetInt(const QString& key, int fallback) const {
  return _values.value(key).toInt(fallback);
}

void PreferenceStore::SetString(const QString& key, const QString& value) {
  Set(key, value);
}

void PreferenceStore::SetInt(const QString& key, int value) {
  Set(key, value);
}

void PreferenceStore::DeleteKey(const QString& key) {
  // Taking a missing key gives an undefined value, so deleting an unknown key causes no write.
  if (!_values.take(key).isUndefined()) MarkChanged();
}

void PreferenceStore::DeleteAll() {
  _values = {};
  MarkChanged();
}

bool PreferenceStore::Save() {
  if (!_changed) return true;
  // A failed write leaves the flag set, so the next `Save` tries again.
  _changed = !_folder.Write(PreferencesFile, QJsonDocument(_values).toJson(), FileAccess::OwnerOnly);
  if (_changed) qCWarning(EngineLog, "The preferences could not be saved.");
  return !_changed;
}

void PreferenceStore::Set(const QString& key, const QJsonValue& value) {
  if (_values.value(key) == value) return;
  _values.insert(key, value);
  MarkChanged();
}

void PreferenceStore::MarkChanged() {
  _changed = true;
  // Restarting a pending timer merges the changes of one turn into one write.
  if (QCoreApplication::instance()) _autoSave.start(0);
}

}  // namespace zelmora::platform
