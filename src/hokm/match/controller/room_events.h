#pragma once

#include <memory>

#include "backend/api/client_api_service.h"
#include "records/init_data.h"

namespace zelmora::hokm {

/// Fetches the king-of-the-hill standings of the lobby's online rooms again, one after the other, since a match may
/// have changed them. A room whose call fails keeps what it has.
Task<> RefreshRoomEvents(backend::ClientApiService* api, std::shared_ptr<records::GameInitDataVM> initData,
                         CancellationToken cancel);

}  // namespace zelmora::hokm
