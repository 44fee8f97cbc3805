#pragma once

#include <optional>

#include <QString>

#include "platform/json/describe.h"

namespace zelmora::core {

/// What the region gateway is asked.
struct CheckRegionRequest {
  QString Region;
  QString TimeZone;
  int AppId = 0;
};
ZELMORA_RECORD(CheckRegionRequest, Region, TimeZone, AppId);

/// The servers and features of one region.
struct RegionSettings {
  QString BaseApi;
  QString GameCenterApi;
  QString SupportUrl;
  bool EnableChat = false;
};
ZELMORA_RECORD(RegionSettings, BaseApi, GameCenterApi, SupportUrl, EnableChat);

/// What the region gateway answers.
struct CheckRegionRespond {
  QString Region;
  std::optional<RegionSettings> BaseUrl;
};
ZELMORA_RECORD(CheckRegionRespond, Region, BaseUrl);

}  // namespace zelmora::core
