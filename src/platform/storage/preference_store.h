#pragma once

#include <QJsonObject>
#include <QString>
#include <QTimer>

#include "platform/ambient.h"
#include "platform/storage/data_folder.h"

namespace zelmora::platform {

/// Texts and integers under text keys, kept in one file of the data folder. Changes reach the file at the next turn of
/// the event loop, on `Save` and at the end of the run. A key that holds the other kind of value reads as absent.
class PreferenceStore : public Ambient<PreferenceStore> {
 public:
  /// A damaged file starts the store empty, with a warning.
  explicit PreferenceStore(const DataFolder& folder);
  ~PreferenceStore();

  bool HasKey(const QString& key) const { return _values.contains(key); }
  QStringList Keys() const { return _values.keys(); }

  QString GetString(const QString& key, const QString& fallback = {}) const;
  int GetInt(const QString& key, int fallback = 0) const;
  void SetString(const QString& key, const QString& value);
  void SetInt(const QString& key, int value);

  void DeleteKey(const QString& key);
  void DeleteAll();

  /// False, with a warning, when the file cannot be written; the values stay in memory for the next attempt.
  bool Save();

 private:
  void Set(const QString& key, const QJsonValue& value);
  void MarkChanged();

  const DataFolder& _folder;
  QJsonObject _values;
  bool _changed = false;
  QTimer _autoSave;
};

}  // namespace zelmora::platform
