/*
 * Does the looping and error reporting for JSON conversion on untyped slots, each a name, a
 * pointer and a function that knows the type. The templates of the header build the slots and pass
 * them to `ReadObject` or `WriteObject`; lists and maps hand over a callback instead. A
 * `JsonError` is caught at each level and thrown on through `Within`, so it gathers its path from
 * the inside out. The converters at the end cover the scalar types.
 */
#include "platform/json/json_converter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/numbers.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace json_detail {
namespace {

QLatin1StringView NameOf(std::string_view name) {
  return QLatin1StringView(name.data(), std::ssize(name));
}

// Matched exactly, and then ignoring case. A name of ASCII alone, as every member's own, is compared as it came.
const ReadSlot* FindSlot(std::span<const ReadSlot> fields, std::string_view name) {
  // All fields are tried exactly before any is tried ignoring case. With members "id" and "Id",
  // the name "Id" must reach the second, though the first would match it loosely.
  for (const auto& field : fields) {
    if (field.Name == name) return &field;
  }
  if (std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    for (const auto& field : fields) {
      // Both lengths are passed, so "Coin" does not match "Coins".
      if (qstrnicmp(field.Name.data(), std::ssize(field.Name), name.data(), std::ssize(name)) == 0) return &field;
    }
    return nullptr;
  }
  const QString text = QString::fromUtf8(name.data(), std::ssize(name));
  for (const auto& field : fields) {
    // The sizes are compared after decoding, in UTF-16 units, since a character outside ASCII
    // takes several bytes in `name`.
    if (text.size() == std::ssize(field.Name) && text.compare(NameOf(field.Name), Qt::CaseInsensitive) == 0) {
      return &field;
    }
  }
  return nullptr;
}

}  // namespace

// Members are read in the order of the JSON, straight into the record. "Coins" and "coins" can
// both reach one slot, where the later number wins, and an error leaves the members read before it
// changed.
void ReadObject(const JsonValue& json, std::span<const ReadSlot> fields) {
  json.ForEachMember([&](std::string_view name, const JsonValue& value) {
    const auto* field = FindSlot(fields, name);
    if (!field) return;
    try {
      field->Read(value, field->Member);
    } catch (const JsonError& error) {
      // A bad number in a list of records passes here as "Coins", then through `ReadItems` as
      // "[2]", then here again as "Prizes".
      throw error.Within(QString::fromUtf8(name.data(), std::ssize(name)));
    }
  });
}

void WriteObject(JsonWriter& writer, std::span<const WriteSlot> fields, std::string_view typeName) {
  writer.BeginObject();
  if (writer.WritesTypeNames() && !typeName.empty()) {
    writer.Name("$type");
    writer.Text(NameOf(typeName));
  }
  for (const auto& field : fields) {
    // Only the first slot of a name is written. `CollectSlots` puts a record's own members before
    // those of its bases, so in A, B, A the third slot finds the first and is skipped.
    const bool hiddenByDerivedMember = &*std::ranges::find(fields, field.Name, &WriteSlot::Name) != &field;
    if (hiddenByDerivedMember) continue;
    writer.Name(NameOf(field.Name));
    field.Write(writer, field.Member);
  }
  writer.EndObject();
}

void ReadItems(const JsonValue& json, void* list, ReadFunction append) {
  // The caller has cleared the list, so null leaves it empty.
  if (json.IsNull()) return;
  const auto items = json.Items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    try {
      append(items[index], list);
    } catch (const JsonError& error) {
      // The index counts the JSON items. It can be ahead of the list's size, because `Append`
      // leaves out null records.
      throw error.Within(u"[%1]"_s.arg(index));
    }
  }
}

void ReadEntries(const JsonValue& json, void* map, void (*insert)(const QString&, const JsonValue&, void*)) {
  if (json.IsNull()) return;
  for (const auto& [key, value] : json.Members()) {
    try {
      // The key is converted inside the `try` as well, so a bad key is reported under its own
      // text.
      insert(key, value, map);
    } catch (const JsonError& error) {
      throw error.Within(key);
    }
  }
}

// Checks only that the key is a 64-bit integer. `Narrow` then checks the key's own type: "300"
// passes here and fails there for an 8-bit key.
std::int64_t ReadKey(const QString& key) {
  if (const auto number = ParseInt64(key)) return *number;
  throw JsonError(u"expected an integer key"_s);
}

void ThrowOutOfRange() {
  throw JsonError(u"the number is out of range"_s);
}

}  // namespace json_detail

void JsonConverter<bool>::Read(const JsonValue& json, bool& value) {
  value = json.AsBool();
}
void JsonConverter<bool>::Write(JsonWriter& writer, const bool& value) {
  writer.Bool(value);
}

void JsonConverter<float>::Read(const JsonValue& json, float& value) {
  const double number = json.AsNumber();
  // Tested before the cast, because converting a double beyond the range of float is undefined.
  // 1e39 is refused, as the largest float is about 3.4e38.
  if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) json_detail::ThrowOutOfRange();
  value = static_cast<float>(number);
}
void JsonConverter<float>::Write(JsonWriter& writer, const float& value) {
  writer.Number(value);
}

void JsonConverter<double>::Read(const JsonValue& json, double& value) {
  value = json.AsNumber();
}
void JsonConverter<double>::Write(JsonWriter& writer, const double& value) {
  writer.Number(value);
}

void JsonConverter<QString>::Read(const JsonValue& json, QString& value) {
  value = json.AsText();
}
void JsonConverter<QString>::Write(JsonWriter& writer, const QString& value) {
  writer.Text(value);
}

void JsonConverter<DateTime>::Read(const JsonValue& json, DateTime& value) {
  const auto date = DateTime::Parse(json.AsText());
  // Thrown before the assignment, so a bad text leaves the old value in place.
  if (!date) throw JsonError(u"expected a date and time"_s);
  value = *date;
}
void JsonConverter<DateTime>::Write(JsonWriter& writer, const DateTime& value) {
  writer.Text(value.ToString());
}

void JsonConverter<TimeSpan>::Read(const JsonValue& json, TimeSpan& value) {
  const auto span = ParseTimeSpan(json.AsText());
  if (!span) throw JsonError(u"expected a time span"_s);
  value = *span;
}
void JsonConverter<TimeSpan>::Write(JsonWriter& writer, const TimeSpan& value) {
  writer.Text(TimeSpanText(value));
}

void JsonConverter<JsonValue>::Read(const JsonValue& json, JsonValue& value) {
  value = json;
}
void JsonConverter<JsonValue>::Write(JsonWriter& writer, const JsonValue& value) {
  writer.Raw(value.Serialized());
}

}  // namespace zelmora::platform
