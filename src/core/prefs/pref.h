#pragma once

// The kinds of stored preference. Each is a key with its encoding; whatever cannot be decoded reads as absent.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "platform/ambient.h"
#include "platform/json/json.h"
#include "platform/storage/preference_store.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::core {

/// A key of the preference store.
class Pref {
 public:
  explicit Pref(QString key) : _key(std::move(key)) {}

  const QString& Key() const { return _key; }
  bool Exists() const { return Store().HasKey(_key); }
  void Delete() const { Store().DeleteKey(_key); }

 protected:
  static PreferenceStore& Store() { return PreferenceStore::Current(); }

 private:
  QString _key;
};

/// 0 when absent.
class IntPref : public Pref {
 public:
  using Pref::Pref;
  int Get() const { return Store().GetInt(Key()); }
  void Set(int value) const { Store().SetInt(Key(), value); }
};

/// Stored as 1 or 0; false when absent.
class FlagPref : public Pref {
 public:
  using Pref::Pref;
  bool Get() const { return Store().GetInt(Key()) != 0; }
  void Set(bool value) const { Store().SetInt(Key(), value ? 1 : 0); }
};

/// Empty when absent.
class TextPref : public Pref {
 public:
  using Pref::Pref;
  QString Get() const { return Store().GetString(Key(), u""_s); }
  void Set(const QString& value) const { Store().SetString(Key(), value); }
};

/// Stored as ISO 8601 in UTC; the server's current time when absent.
class DatePref : public Pref {
 public:
  using Pref::Pref;
  DateTime Get() const;
  void Set(DateTime value) const { Store().SetString(Key(), value.ToString()); }
};

/// Stored as a JSON array; empty when absent.
class IdListPref : public Pref {
 public:
  using Pref::Pref;
  std::vector<int> Get() const;
  void Set(const std::vector<int>& ids) const;
  bool Contains(int id) const;
  /// Appends the id unless it is there.
  void Add(int id) const;
};

/// Stored as JSON; storing none deletes the key.
template <class T>
class RecordPref : public Pref {
 public:
  using Pref::Pref;

  std::optional<T> Get() const;
  void Set(const std::optional<T>& value) const;
};

template <class T>
std::optional<T> RecordPref<T>::Get() const {
  return TryFromJson<T>(Store().GetString(Key()));
}

template <class T>
void RecordPref<T>::Set(const std::optional<T>& value) const {
  value ? Store().SetString(Key(), ToJsonText(*value)) : Delete();
}

/// The memory copies of the cached records. They serve the whole run, even after the store has been emptied.
class PrefCache : public Ambient<PrefCache> {
 public:
  template <class T>
  std::shared_ptr<T>& Slot(const QString& key) {
    return std::any_cast<std::shared_ptr<T>&>(_records.try_emplace(key, std::shared_ptr<T>()).first->second);
  }

 private:
  std::map<QString, std::any> _records;
};

/// A JSON record that is parsed once and then shared. None is stored as "null".
template <class T>
class CachedPref : public Pref {
 public:
  using Pref::Pref;

  std::shared_ptr<T> Get() const;
  void Set(std::shared_ptr<T> value) const;
};

template <class T>
std::shared_ptr<T> CachedPref<T>::Get() const {
  auto& cached = PrefCache::Current().Slot<T>(Key());
  if (!cached) cached = TryFromJson<std::shared_ptr<T>>(Store().GetString(Key())).value_or(nullptr);
  return cached;
}

template <class T>
void CachedPref<T>::Set(std::shared_ptr<T> value) const {
  Store().SetString(Key(), ToJsonText(value));
  PrefCache::Current().Slot<T>(Key()) = std::move(value);
}

}  // namespace zelmora::core
