#pragma once

#include "records/level.h"
#include "session/catalogues/picture_catalogues.h"
#include "session/wallet/wallet.h"

namespace zelmora::liveops {

/// The league of the wallet's trophies; none when the table holds no such league.
[[nodiscard]] std::optional<records::LevelDTO> CurrentLeague(const session::Wallet& wallet);
/// The league's first entry of that type; empty when it has none.
[[nodiscard]] QString LeagueMeta(const records::LevelDTO& league, records::LevelMetaType type);
/// The picture of the league's badge; empty when there is none.
[[nodiscard]] QString LeagueBadge(const records::LevelDTO& league, const session::LeaguesIconContainer& icons);

}  // namespace zelmora::liveops
