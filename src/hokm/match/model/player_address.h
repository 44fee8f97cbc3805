#pragma once

#include <compare>
#include <optional>

#include <QString>

namespace zelmora::hokm {

inline constexpr int TeamCount = 2;
inline constexpr int MembersPerTeam = 2;
inline constexpr int SeatCount = TeamCount * MembersPerTeam;

/// A seat at the table. On the wire it is always its text, such as "{1,0}", also as the key of a map.
struct PlayerAddress {
  /// The sender of what the server originates.
  static const PlayerAddress Server;
  static const PlayerAddress NoOne;

  int TeamIndex = 0;
  int PlayerIndex = 0;

  constexpr bool IsSeat() const {
    return TeamIndex >= 0 && TeamIndex < TeamCount && PlayerIndex >= 0 && PlayerIndex < MembersPerTeam;
  }

  QString ToString() const;
  /// Blanks around the numbers are allowed.
  static std::optional<PlayerAddress> Parse(QStringView text);

  QString ToJsonText() const { return ToString(); }
  static PlayerAddress FromJsonText(const QString& text);

  friend constexpr auto operator<=>(PlayerAddress, PlayerAddress) = default;
};

inline constexpr PlayerAddress PlayerAddress::Server{100, 100};
inline constexpr PlayerAddress PlayerAddress::NoOne{-1, -1};

}  // namespace zelmora::hokm
