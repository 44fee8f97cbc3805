#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <QImage>
#include <QString>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/async/timeout.h"

namespace zelmora::realtime {

/// Tests `condition` at once and then every `frequency`. Fails with `TimeoutError` when `timeout` passes first. A
/// condition that throws ends the wait as if it held.
Task<> PollUntil(std::function<bool()> condition, Duration frequency, std::optional<Duration> timeout = {});

/// The picture at an address, or a null image when it cannot be had. It never fails.
Task<QImage> LoadRemoteImageAsync(QString address);

/// The Base64 text of the SHA-256 digest of the text's UTF-8 bytes.
QString HashSHA256(const QString& text);

/// Copies each member of one described record onto the member of another that has the same name and type.
template <class Source, class Target>
void CopyProperties(const Source& source, Target& target) {
  using namespace boost::describe;
  constexpr unsigned Everything = mod_public | mod_inherited;
  boost::mp11::mp_for_each<describe_members<Source, Everything>>([&]<class From>(From) {
    boost::mp11::mp_for_each<describe_members<Target, Everything>>([&]<class To>(To) {
      if constexpr (std::string_view(From::name) == To::name &&
                    std::same_as<std::remove_cvref_t<decltype(source.*From::pointer)>,
                                 std::remove_cvref_t<decltype(target.*To::pointer)>>) {
        target.*To::pointer = source.*From::pointer;
      }
    });
  });
}

/// Removes the entry of `key` only when it holds `value`, and answers whether it did.
template <class Map>
bool TryRemove(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
  const auto entry = map.find(key);
  if (entry == map.end() || entry->second != value) return false;
  map.erase(entry);
  return true;
}

}  // namespace zelmora::realtime
