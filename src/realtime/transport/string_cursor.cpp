/*
 * Takes packet texts apart: the cursor hands out views of a text piece by piece, and the
 * dictionary splits its data into strings of its own.
 */
#include "realtime/transport/string_cursor.h"

#include <utility>

#include <QList>

namespace zelmora::realtime {

QStringView StringCursor::Read(qsizetype count) {
  // Compares with what is left instead of adding to `_index`, so a huge count cannot overflow.
  if (count < 0 || count > _text.size() - _index) throw PacketError("the packet ends too early");
  return _text.sliced(std::exchange(_index, _index + count), count);
}

QStringView StringCursor::ReadTo(QStringView end, bool includeEnd) {
  const qsizetype found = _text.indexOf(end, _index);
  if (found < 0) throw PacketError("the packet lacks a separator");
  // For "ab;c" at index 0 with the end ";", `found` is 2, so 3 characters are read and "ab" is
  // returned.
  const QStringView piece = Read(found + end.size() - _index);
  return includeEnd ? piece : piece.chopped(end.size());
}

DataDictionary::DataDictionary(QStringView data) {
  for (const QStringView piece : data.split(u';')) {
    const QList<QStringView> sides = piece.split(u'=');
    // Empty data or a trailing ";" gives an empty piece, which also throws here.
    if (sides.size() < 2) throw PacketError("the packet's data has a key without a value");
    if (!_pairs.emplace(sides[0].toString(), sides[1].toString()).second) {
      throw PacketError("the packet's data repeats a key");
    }
  }
}

const QString& DataDictionary::Text(const QString& key) const {
  const auto pair = _pairs.find(key);
  if (pair == _pairs.end()) throw PacketError("the packet's data lacks " + key.toStdString());
  return pair->second;
}

int DataDictionary::Number(const QString& key) const {
  bool isNumber = false;
  const int number = Text(key).toInt(&isNumber);
  if (!isNumber) throw PacketError("the packet's " + key.toStdString() + " is not a number");
  return number;
}

}  // namespace zelmora::realtime
