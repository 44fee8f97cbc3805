#pragma once

#include "core/config/multi_build_config.h"
#include "records/init_data.h"

namespace zelmora::session {

/// The request for the init data. It names the stored versions, so that the server can leave out what is current.
records::GameInitParams MakeGameInitParams(QString userId, const core::IMultiBuildConfig& build, QString region);

}  // namespace zelmora::session
