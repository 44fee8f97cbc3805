/*
 * Encodes language packs as a byte stream and decodes them again. The `record` helpers build the
 * fixed byte runs of the layout. `PackWriter` emits them with the contents in between, while
 * `PackReader` builds the same runs and requires the stream to match them. A change to a helper
 * therefore changes both sides at once and makes streams already stored unreadable. Both sides
 * also number objects from the same start and in the same order, so an extra or missing id on one
 * side breaks every read after it.
 */
#include "localization/cache/pack_stream.h"

#include <QtEndian>

#include "localization/localization_error.h"
#include "platform/text/format.h"

namespace zelmora::localization {
namespace {

enum class RecordType : char {
  StreamHeader = 0,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  Library = 12,
  ArraySingleObject = 16,
};

enum class MemberType : char { Primitive = 0, String = 1, Object = 2, ObjectArray = 5 };

constexpr char PrimitiveInt32 = 8;
constexpr qint32 RootId = 1;
constexpr qint32 LibraryId = 2;
constexpr auto OrdinalComparer = "Ordinal"_L1;

/// The fixed beginnings of the stream's records.
namespace record {

QByteArray Int32(qint32 value) {
  QByteArray bytes(sizeof value, Qt::Uninitialized);
  qToLittleEndian(value, bytes.data());
  return bytes;
}

/// The length comes first, seven bits to a byte.
QByteArray Text(const QByteArray& utf8) {
  // The lowest seven bits go first, and the high bit says that another byte follows. A length of
  // 300 is 2 * 128 + 44, so it becomes 0xAC 0x02; a length below 128 takes one byte.
  QByteArray length;
  qsizetype left = utf8.size();
  for (; left >= 0x80; left >>= 7) length += static_cast<char>((left & 0x7F) | 0x80);
  return length + static_cast<char>(left) + utf8;
}

QByteArray Begin(RecordType type, qint32 id) {
  return static_cast<char>(type) + Int32(id);
}

QByteArray Preamble() {
  constexpr qint32 NoHeaders = -1;
  return Begin(RecordType::StreamHeader, RootId) + Int32(NoHeaders) + Int32(1) + Int32(0) +
         Begin(RecordType::Library, LibraryId) + Text("Kesharo.Localization");
}

QByteArray Class(qint32 id, const char* name, std::initializer_list<std::pair<const char*, MemberType>> members) {
  QByteArray names;
  QByteArray types;
  QByteArray primitives;
  for (const auto& [member, type] : members) {
    names += Text(member);
    types += static_cast<char>(type);
    // Only primitive members carry this extra type byte, and the bytes follow after all the member
    // types.
    if (type == MemberType::Primitive) primitives += PrimitiveInt32;
  }
  return Begin(RecordType::ClassWithMembersAndTypes, id) + Text(name) + Int32(static_cast<qint32>(members.size())) +
         names + types + primitives + Int32(LibraryId);
}

QByteArray Pack(qint32 id) {
  return Class(id, "Kesharo.Localization.LocalizationSyncData",
               {{"LanguageCode", MemberType::String},
                {"Version", MemberType::Primitive},
                {"Localizations", MemberType::Object}});
}

/// A whole map object and the start of its array, up to the array's length. Takes two ids from `lastId`.
QByteArray Map(qint32 id, qint32& lastId) {
  // Both ids are taken in statements of their own, because the operands of the long expression
  // below have no fixed order of evaluation.
  const qint32 comparer = ++lastId;
  const qint32 pairs = ++lastId;
  return Class(id, id == RootId ? "Kesharo.Localization.PackMap" : "Kesharo.Localization.TextMap",
               {{"Comparer", MemberType::String}, {"KeyValuePairs", MemberType::ObjectArray}}) +
         Begin(RecordType::ObjectString, comparer) + Text(OrdinalComparer.data()) +
         Begin(RecordType::MemberReference, pairs) + Begin(RecordType::ArraySingleObject, pairs);
}

}  // namespace record

/// Numbers the objects in the order in which it first mentions them; the reader counts along.
class PackWriter {
 public:
  QByteArray Write(const LanguagePacks& packs) {
    _bytes = record::Preamble();
    BeginMap(RootId, std::ssize(packs));
    std::vector<qint32> ids;
    // All codes and pack references come before the first pack. The root map takes ids 3 and 4, so
    // two languages give code 5, pack 6, code 7, pack 8. The ids are kept so that each pack is
    // later written under the one that announced it.
    for (const auto& [code, pack] : packs) {
      String(code);
      ids.push_back(Reference());
    }
    auto id = ids.begin();
    for (const auto& [code, pack] : packs) Pack(*id++, pack);
    return _bytes + static_cast<char>(RecordType::MessageEnd);
  }

 private:
  void Pack(qint32 id, const LocalizationSyncData& pack) {
    _bytes += record::Pack(id);
    String(pack.LanguageCode);
    _bytes += record::Int32(pack.Version);
    BeginMap(Reference(), pack.Localizations.size());
    for (const auto& [key, text] : pack.Localizations.asKeyValueRange()) {
      String(key);
      String(text);
    }
  }

  void BeginMap(qint32 id, qsizetype pairs) {
    // The array holds keys and values as separate elements, so three pairs are written as length
    // 6. `PairCount` halves it again.
    _bytes += record::Map(id, _lastId) + record::Int32(static_cast<qint32>(2 * pairs));
  }

  void String(const QString& text) {
    _bytes += record::Begin(RecordType::ObjectString, ++_lastId) + record::Text(text.toUtf8());
  }

  qint32 Reference() {
    _bytes += record::Begin(RecordType::MemberReference, ++_lastId);
    return _lastId;
  }

  QByteArray _bytes;
  qint32 _lastId = LibraryId;
};

/// Allocates only for bytes that are really there, whatever lengths the stream claims.
class PackReader {
 public:
  explicit PackReader(QByteArrayView stream) : _rest(stream) {}

  LanguagePacks Read() {
    // Building the expected map also moves `_lastId` on by two, as it did in the writer.
    if (!Skip(record::Preamble() + record::Map(RootId, _lastId))) {
      throw LocalizationError(u"Cache did not contain localization data."_s);
    }
    std::vector<std::pair<QString, qint32>> entries;
    for (qint32 left = PairCount(); left > 0; --left) {
      const QString code = String();
      entries.emplace_back(code, Reference());
    }
    LanguagePacks packs;
    for (const auto& [code, id] : entries) {
      const LocalizationSyncData pack = Pack(id);
      // `emplace` reports false for a code that is already there, so a repeated language is
      // refused like a blank or mismatched code or a negative version.
      RequireValid(!IsBlank(code) && code == pack.LanguageCode && pack.Version >= 0 &&
                   packs.emplace(code, pack).second);
    }
    // Bytes after the end record count as damage too.
    RequireWhole(Skip(RecordType::MessageEnd) && _rest.isEmpty());
    return packs;
  }

 private:
  static void RequireWhole(bool holds) {
    if (!holds) throw LocalizationError(u"Cache file was damaged or cut short."_s);
  }

  static void RequireValid(bool holds) {
    if (!holds) throw LocalizationError(u"Cache contained an invalid language snapshot."_s);
  }

  LocalizationSyncData Pack(qint32 id) {
    RequireWhole(Skip(record::Pack(id)));
    // Braces evaluate their elements from left to right, so the code is read before the version.
    LocalizationSyncData pack{String(), Int32(), {}};
    const qint32 map = Reference();
    RequireWhole(Skip(record::Map(map, _lastId)));
    for (qint32 left = PairCount(); left > 0; --left) {
      // The key is read in its own statement, because the arguments of one call may be evaluated
      // in either order.
      const QString key = String();
      RequireValid(!key.isEmpty());
      pack.Localizations.insert(key, String());
    }
    return pack;
  }

  // Refuses a negative or odd length, such as 7. A huge one reserves nothing: the loops simply
  // read on until `Take` runs out of bytes.
  qint32 PairCount() {
    const qint32 length = Int32();
    RequireWhole(length >= 0 && length % 2 == 0);
    return length / 2;
  }

  /// Takes the next id, which must begin a record of this type. No object of a valid file is null.
  qint32 NextObject(RecordType type) {
    // Null is looked for first so that it is reported as an invalid snapshot and not as a damaged
    // file.
    RequireValid(!Skip(RecordType::ObjectNull));
    RequireWhole(Skip(record::Begin(type, ++_lastId)));
    return _lastId;
  }

  qint32 Reference() { return NextObject(RecordType::MemberReference); }

  QString String() {
    constexpr int LastShift = 28;
    NextObject(RecordType::ObjectString);
    qint64 length = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts of 0, 7, 14, 21 and 28 allow five length bytes, and a sixth is refused. The 35 bits
      // they can hold fit in the 64-bit `length`.
      RequireWhole(shift <= LastShift);
      const auto byte = static_cast<quint8>(Take(1).front());
      length |= qint64{byte & 0x7F} << shift;
      if (byte < 0x80) break;
    }
    const QByteArrayView utf8 = Take(length);
    RequireWhole(utf8.isValidUtf8());
    return QString::fromUtf8(utf8);
  }

  qint32 Int32() { return qFromLittleEndian<qint32>(Take(sizeof(qint32)).data()); }

  QByteArrayView Take(qint64 count) {
    RequireWhole(count <= _rest.size());
    // Gives out the first `count` bytes and moves `_rest` past them. The result is a view into the
    // caller's buffer, which must outlive the reader.
    return std::exchange(_rest, _rest.sliced(count)).first(count);
  }

  bool Skip(RecordType type) { return Skip(QByteArray(1, static_cast<char>(type))); }

  bool Skip(const QByteArray& expected) {
    // On a mismatch nothing is consumed, so a caller can probe for one record and then try
    // another.
    if (!_rest.startsWith(expected)) return false;
    Take(expected.size());
    return true;
  }

  QByteArrayView _rest;
  qint32 _lastId = LibraryId;
};

}  // namespace

QByteArray EncodePacks(const LanguagePacks& packs) {
  return PackWriter().Write(packs);
}

LanguagePacks DecodePacks(QByteArrayView stream) {
  if (stream.isEmpty()) throw LocalizationError(u"Cache file was empty."_s);
  return PackReader(stream).Read();
}

}  // namespace zelmora::localization
