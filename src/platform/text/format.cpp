/*
 * Fills patterns in one pass from left to right. `FormatWith` copies plain text and hands the
 * inside of each placeholder to `FillPlaceholder`, which picks the argument and passes on the
 * format after the colon. For numbers, `ParseNumberLayout` turns that format into digit counts and
 * `LayOutNumber` applies them to plain digits. Inserted values are not scanned again, so braces in
 * an argument stay as they are.
 */
#include "platform/text/format.h"

#include <cmath>

#include <QRegularExpression>

#include "platform/text/numbers.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

/// What a number format asks for.
struct NumberLayout {
  qsizetype MinDigits = 1;
  // "0.0##" gives 1 and 3 here: 2.5 prints as "2.5" and 2.34567 as "2.346".
  qsizetype MinDecimals = 0;
  qsizetype MaxDecimals = 0;
  bool Grouped = false;
};

NumberLayout ParseNumberLayout(QStringView format, bool isInteger) {
  static const QRegularExpression Standard(uR"(\A([DFN])([0-9]{0,2})\z)"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression Picture(uR"(\A([#,]*0{0,30})(?:\.(0{0,15}#{0,15}))?\z)"_s);

  if (const auto match = Standard.match(format.toString()); match.hasMatch()) {
    const auto kind = format.front().toUpper();
    // None when the letter stands alone: "F" and "N" then mean two decimals, "D" one digit.
    const auto precision = ParseInt(match.capturedView(2));
    if (kind != u'D') {
      const int decimals = precision.value_or(2);
      return {.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = kind == u'N'};
    }
    // "D" with a fractional number gets past this line and ends in the error below.
    if (isInteger) return {.MinDigits = std::max(precision.value_or(1), 1)};
  } else if (const auto picture = Picture.match(format.toString()); picture.hasMatch()) {
    const auto whole = picture.capturedView(1);
    const auto decimals = picture.capturedView(2);
    // "#,##0.0#" yields one digit, one to two decimals and grouping, so 1234.5 prints as
    // "1,234.5".
    return {whole.count(u'0'), decimals.count(u'0'), decimals.size(), whole.contains(u',')};
  }
  throw FormatError("The number format is not valid for the value.");
}

/// Lays out a number that is given in plain digits, already rounded.
QString LayOutNumber(QString digits, const NumberLayout& layout) {
  const bool negative = digits.startsWith(u'-');
  if (negative) digits.remove(0, 1);

  auto whole = digits.section(u'.', 0, 0);
  auto decimals = digits.section(u'.', 1, 1);
  // A lone zero is no digit of its own; `MinDigits` decides whether it shows. Thus 0.5 is "0.5"
  // under "0.0" but ".5" under "#.0".
  if (whole == u"0") whole.clear();
  while (decimals.endsWith(u'0')) decimals.chop(1);
  // Decided before the padding, so that -0.04 under "F1" prints as "0.0" and not "-0.0".
  const bool isZero = whole.isEmpty() && decimals.isEmpty();

  whole = whole.rightJustified(layout.MinDigits, u'0');
  decimals = decimals.leftJustified(layout.MinDecimals, u'0');
  // Going from right to left keeps the remaining positions valid: 1234567 gets its commas at 4 and
  // then at 1.
  for (auto at = whole.size() - 3; layout.Grouped && at > 0; at -= 3) whole.insert(at, u',');
  return (negative && !isZero ? u"-"_s : QString()) + whole + (decimals.isEmpty() ? QString() : u'.' + decimals);
}

/// `placeholder` is what stands between the braces.
QString FillPlaceholder(QStringView placeholder, std::span<const FormatArg> args) {
  const auto colon = placeholder.indexOf(u':');
  const auto position = colon < 0 ? placeholder : placeholder.first(colon);
  // `ParseInt` would also take a sign or leading space; the digit test refuses "{-1}" and "{ 1}"
  // and keeps the index from being negative.
  const auto index = !position.isEmpty() && position.front().isDigit() ? ParseInt(position) : std::nullopt;
  if (!index) throw FormatError("A placeholder has no index.");
  if (*index >= std::ssize(args)) throw FormatError("A placeholder has no value.");
  return args[static_cast<std::size_t>(*index)].ToString(colon < 0 ? QStringView() : placeholder.sliced(colon + 1));
}

}  // namespace

// Widening 0.2f directly would print as 0.20000000298023224.
FormatArg::FormatArg(float number) : _value(ParseDouble(NumberText(number)).value_or(static_cast<double>(number))) {}

QString FormatArg::ToString(QStringView numberFormat) const {
  if (const auto* text = std::get_if<QString>(&_value)) return *text;
  if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
    const auto digits = QString::number(*integer);
    return numberFormat.isEmpty() ? digits : LayOutNumber(digits, ParseNumberLayout(numberFormat, true));
  }
  const double number = std::get<double>(_value);
  // Infinity and NaN have no digits to lay out, so their format is not even parsed.
  if (numberFormat.isEmpty() || !std::isfinite(number)) return NumberText(number);
  const auto layout = ParseNumberLayout(numberFormat, false);
  return LayOutNumber(QString::number(number, 'f', static_cast<int>(layout.MaxDecimals)), layout);
}

QString FormatWith(QStringView pattern, std::span<const FormatArg> args) {
  auto result = u""_s;
  while (!pattern.isEmpty()) {
    const QChar next = pattern.front();
    qsizetype taken = 1;
    // Tested before the single brace: with 7 as the argument, "{{{0}}}" reads as "{{", "{0}", "}}"
    // and prints "{7}".
    if (pattern.startsWith(u"{{") || pattern.startsWith(u"}}")) {
      result += next;
      taken = 2;
    } else if (next == u'{') {
      const auto end = pattern.indexOf(u'}');
      if (end < 0) throw FormatError("A placeholder is not closed.");
      result += FillPlaceholder(pattern.sliced(1, end - 1), args);
      taken = end + 1;
    } else if (next == u'}') {
      throw FormatError("A closing brace has no placeholder.");
    } else {
      result += next;
    }
    pattern = pattern.sliced(taken);
  }
  return result;
}

std::optional<QString> TryFormatWith(QStringView pattern, std::span<const FormatArg> args) {
  try {
    return FormatWith(pattern, args);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

}  // namespace zelmora::platform
