#pragma once

#include <map>
#include <stdexcept>

#include <QString>

namespace zelmora::realtime {

/// A received text that does not follow its packet grammar.
class PacketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A forward-only reader over a text that outlives it. Reading what is not there throws `PacketError`.
class StringCursor {
 public:
  explicit StringCursor(QStringView text) : _text(text) {}

  bool IsEnded() const { return _index == _text.size(); }

  QStringView Read(qsizetype count);
  /// Reads up to the next `end`, with it when `includeEnd`, and moves just past it.
  QStringView ReadTo(QStringView end, bool includeEnd = false);
  QStringView ReadTo(QChar end, bool includeEnd = false) { return ReadTo(QStringView(&end, 1), includeEnd); }
  QStringView ReadToEnd() { return Read(_text.size() - _index); }
  void Skip(qsizetype count) { Read(count); }
  void Reset() { _index = 0; }

 private:
  QStringView _text;
  qsizetype _index = 0;
};

/// Packet data of the form "key=value;key=value". A piece without "=" or a repeated key throws `PacketError`.
class DataDictionary {
 public:
  explicit DataDictionary(QStringView data);

  /// The value of a key, which must be there.
  const QString& Text(const QString& key) const;
  /// The value of a key, which must be there and be a decimal 32-bit integer.
  int Number(const QString& key) const;
  const std::map<QString, QString>& Pairs() const { return _pairs; }

 private:
  std::map<QString, QString> _pairs;
};

}  // namespace zelmora::realtime
