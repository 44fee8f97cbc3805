/*
 * Parses JSON text into a tree and reads it through light handles. Parse builds one shared block
 * holding the tree and its memory, and each JsonValue points at a node inside it while sharing
 * ownership of the whole. Find, Items, Members and VisitMembers hand out further handles through
 * Child, and the conversions read a node through Node or throw JsonError. Serialized walks the
 * tree again and feeds a JsonWriter.
 */
#include "platform/json/json_value.h"

#include <algorithm>
#include <cmath>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parser.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "platform/json/json_writer.h"
#include "platform/text/numbers.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

// Deeper nesting makes Parse throw. This also bounds the recursion of WriteNode, since it only
// walks trees that Parse has built.
constexpr std::size_t MaxNesting = 64;
constexpr std::size_t ParserScratch = 4096;

/// A parsed tree with the memory that holds it. Nothing outside this file copies the tree's nodes, whose memory does
/// not count references.
struct Parsed {
  // Twice the text's size is the first block's size, but at least 1024 bytes: a text of 100 bytes
  // starts with 1024, one of 10,000 bytes with 20,000.
  explicit Parsed(QByteArrayView utf8)
      : Blocks(std::max<std::size_t>(1024, static_cast<std::size_t>(utf8.size()) * 2)), Value(Read(utf8)) {}

  boost::json::value Read(QByteArrayView utf8) {
    boost::json::parse_options options;
    options.max_depth = MaxNesting;
    unsigned char scratch[ParserScratch];
    boost::json::parser parser({}, options, scratch, sizeof scratch);
    // This storage pointer does not own Blocks, so the tree is valid only as long as this Parsed
    // exists.
    parser.reset(boost::json::storage_ptr(&Blocks));
    boost::json::error_code error;
    // This form of write expects the complete text, so a text cut short or followed by more than
    // whitespace sets the error too.
    parser.write(utf8.data(), static_cast<std::size_t>(utf8.size()), error);
    if (error) throw JsonError(u"invalid JSON: "_s + QString::fromStdString(error.message()));
    return parser.release();
  }

  // Must stay declared before Value: Read fills it while Value is being initialized, and it has to
  // be destroyed after Value.
  boost::json::monotonic_resource Blocks;
  // Made from the parser's own, so it keeps the blocks' memory.
  boost::json::value Value;
};
// The largest 64-bit integer, 2^63 - 1, has no exact double, so the range check in AsInteger
// compares strictly against 2^63 instead.
constexpr double FirstDoubleBeyondInt64 = 0x1p63;

QString TextOfUtf8(boost::json::string_view utf8) {
  return utf8.empty() ? u""_s : QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

JsonError KindMismatch(const QString& expected, const boost::json::value& found) {
  // Names only the two kinds, as in "expected an integer, found string", so the value itself stays
  // out of the message.
  return JsonError(u"expected %1, found %2"_s.arg(expected, QLatin1StringView(to_string(found.kind()).data())));
}

// Boost's own serializer would turn 0.5 into 5E-1.
void WriteNode(JsonWriter& writer, const boost::json::value& node) {
  if (const auto* object = node.if_object()) {
    writer.BeginObject();
    for (const auto& member : *object) {
      writer.Name(TextOfUtf8(member.key()));
      WriteNode(writer, member.value());
    }
    writer.EndObject();
  } else if (const auto* array = node.if_array()) {
    writer.BeginArray();
    for (const auto& item : *array) WriteNode(writer, item);
    writer.EndArray();
  } else if (const auto* number = node.if_double()) {
    writer.Number(*number);
  } else {
    // Texts, whole numbers, truth values and null come out of Boost's serializer in the form
    // wanted here.
    writer.Raw(QByteArray::fromStdString(boost::json::serialize(node)));
  }
}

}  // namespace

JsonError::JsonError(const QString& reason, const QString& path)
    : std::runtime_error((path.isEmpty() ? reason : path + u": "_s + reason).toStdString()),
      _reason(reason),
      _path(path) {}

JsonError JsonError::Within(const QString& step) const {
  // A dot separates two names but does not precede an index: "id" within "user" becomes "user.id",
  // while "[2].id" within "users" becomes "users[2].id".
  const bool needsDot = !_path.isEmpty() && !_path.startsWith(u'[');
  return JsonError(_reason, step + (needsDot ? u"."_s : QString()) + _path);
}

JsonValue JsonValue::Parse(QByteArrayView utf8) {
  constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";
  // The parser would reject a leading byte order mark as a syntax error.
  if (utf8.startsWith(ByteOrderMark)) utf8 = utf8.sliced(ByteOrderMark.size());

  // The whole tree lives in blocks of its own, which go with it at once: a room's command is parsed, read and let go
  // of many times a minute, and one allocation for each member and text would cost more than the parsing.
  const auto parsed = std::make_shared<const Parsed>(utf8);
  // The handle points at the tree's root but counts references on the whole Parsed, so memory and
  // tree live until the last handle is gone.
  return JsonValue(std::shared_ptr<const boost::json::value>(parsed, &parsed->Value));
}

bool JsonValue::IsNull() const {
  return Node().is_null();
}
bool JsonValue::IsBool() const {
  return Node().is_bool();
}
bool JsonValue::IsNumber() const {
  return Node().is_number();
}
bool JsonValue::IsText() const {
  return Node().is_string();
}
bool JsonValue::IsArray() const {
  return Node().is_array();
}
bool JsonValue::IsObject() const {
  return Node().is_object();
}

std::optional<JsonValue> JsonValue::Find(std::string_view name) const {
  const auto* object = Node().if_object();
  if (!object) return std::nullopt;
  if (const auto* exact = object->if_contains(name)) return Child(*exact);
  // Without an exact match the first member in order wins: in {"Name":1,"name":2}, "NAME" finds 1,
  // while "name" has already found 2 above.
  for (const auto& member : *object) {
    if (qstrnicmp(member.key().data(), std::ssize(member.key()), name.data(), std::ssize(name)) == 0) {
      return Child(member.value());
    }
  }
  return std::nullopt;
}

bool JsonValue::AsBool() const {
  if (const auto* truth = Node().if_bool()) return *truth;
  // Only whole numbers count as truth values: 2 is true, but 1.0 is a double and ends in the
  // throw, as does the text "1".
  if (const auto* number = Node().if_int64()) return *number != 0;
  if (IsText()) {
    const auto text = AsText().toLower();
    if (text == u"true" || text == u"false") return text == u"true";
  }
  throw KindMismatch(u"a truth value"_s, Node());
}

std::int64_t JsonValue::AsInteger() const {
  if (const auto* integer = Node().if_int64()) return *integer;
  if (const auto* number = Node().if_double()) {
    // Accepts a double without a fraction, so 3.0 gives 3 and 2.5 throws. The range check must
    // come before the cast, which is undefined for a double outside the integer's range.
    if (std::trunc(*number) == *number && std::abs(*number) < FirstDoubleBeyondInt64) {
      return static_cast<std::int64_t>(*number);
    }
  }
  if (IsText()) {
    if (const auto integer = ParseInt64(AsText())) return *integer;
  }
  throw KindMismatch(u"an integer"_s, Node());
}

double JsonValue::AsNumber() const {
  if (IsNumber()) {
    if (const auto number = Node().to_number<double>(); std::isfinite(number)) return number;
  } else if (IsText()) {
    if (const auto number = ParseDouble(AsText())) return *number;
  }
  throw KindMismatch(u"a finite number"_s, Node());
}

QString JsonValue::AsText() const {
  if (const auto* text = Node().if_string()) return TextOfUtf8(*text);
  if (IsNull()) return {};
  if (IsNumber() || IsBool()) return QString::fromUtf8(Serialized());
  throw KindMismatch(u"a text"_s, Node());
}

std::vector<JsonValue> JsonValue::Items() const {
  // An object without "$values" yields null here, which is no array, so the error below reports
  // the object itself.
  const auto list = IsObject() ? (*this)["$values"] : *this;
  const auto* array = list.Node().if_array();
  if (!array) throw KindMismatch(u"a list"_s, Node());

  std::vector<JsonValue> items;
  items.reserve(array->size());
  for (const auto& item : *array) items.push_back(Child(item));
  return items;
}

std::vector<std::pair<QString, JsonValue>> JsonValue::Members() const {
  const auto* object = Node().if_object();
  if (!object) throw KindMismatch(u"an object"_s, Node());

  std::vector<std::pair<QString, JsonValue>> members;
  members.reserve(object->size());
  for (const auto& member : *object) {
    if (member.key() != "$type") members.emplace_back(TextOfUtf8(member.key()), Child(member.value()));
  }
  return members;
}

QByteArray JsonValue::Serialized() const {
  JsonWriter writer;
  WriteNode(writer, Node());
  return writer.Result();
}

bool JsonValue::operator==(const JsonValue& other) const {
  return Node() == other.Node();
}

const boost::json::value& JsonValue::Node() const {
  static const boost::json::value Null;
  // A default-constructed handle has no tree, so a shared null node stands in and every reader can
  // use the reference unchecked.
  return _value ? *_value : Null;
}

void JsonValue::VisitMembers(void (*visit)(std::string_view, const JsonValue&, void*), void* context) const {
  const auto* object = Node().if_object();
  if (!object) throw KindMismatch(u"an object"_s, Node());
  for (const auto& member : *object) {
    // The name is a view into the tree and the handle is a temporary, so a visitor that keeps the
    // value must copy the handle.
    if (member.key() != "$type") visit(member.key(), Child(member.value()), context);
  }
}

JsonValue JsonValue::Child(const boost::json::value& child) const {
  // The child must belong to this handle's tree, as it shares that ownership. Even a small child
  // therefore keeps the whole parsed tree in memory.
  return JsonValue(std::shared_ptr<const boost::json::value>(_value, &child));
}

}  // namespace zelmora::platform
