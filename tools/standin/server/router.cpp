/*
 * Tries the routes in the order they were added. The first fit wins, so a narrow pattern must be
 * added before a broader one that also fits. A pattern is walked placeholder by placeholder, and
 * the values come back decoded.
 */
#include "standin/server/router.h"

#include <charconv>

#include <QByteArray>

namespace zelmora::standin {

namespace {

bool FitsPlaceholder(std::string_view value, std::string_view placeholder) {
  // Only {int?} may be empty. Its handler must check before calling `IntValue`, as `std::stoi`
  // throws on an empty string.
  if (value.empty()) return placeholder == "{int?}";
  if (placeholder == "{text}") return true;
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole value must be a number that fits an `int`; "12a" stops early and fails.
  return error == std::errc() && end == value.data() + value.size();
}

std::optional<std::vector<std::string>> MatchPattern(std::string_view pattern, std::string_view target) {
  std::vector<std::string> values;
  for (auto open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{')) {
    if (!target.starts_with(pattern.substr(0, open))) return std::nullopt;
    target.remove_prefix(open);
    pattern.remove_prefix(open);

    const auto placeholder = pattern.substr(0, pattern.find('}') + 1);
    const auto value = target.substr(0, target.find_first_of("/?&"));
    if (!FitsPlaceholder(value, placeholder)) return std::nullopt;
    // Decoded only after the split, so "a%2Fb" stays one value and arrives as "a/b".
    values.push_back(QByteArray::fromPercentEncoding({value.data(), std::ssize(value)}).toStdString());
    target.remove_prefix(value.size());
    pattern.remove_prefix(placeholder.size());
  }
  if (pattern != target) return std::nullopt;
  return values;
}

}  // namespace

std::optional<Router::Match> Router::Find(std::string_view verb, std::string_view target) const {
  for (const auto& route : _routes) {
    if (route.Verb != verb) continue;
    // `Found` points into `_routes`, so a later `Add` may leave it dangling.
    if (auto values = MatchPattern(route.Pattern, target)) return Match{&route, std::move(*values)};
  }
  return std::nullopt;
}

}  // namespace zelmora::standin
