#pragma once

// Some answers carry JSON inside their texts. These fill the typed member beside each such text, and throw
// `JsonError` for a text that does not parse or a member that must be there and is not.

#include "records/friends.h"
#include "records/init_data.h"

namespace zelmora::backend {

void ParseNestedTexts(records::GameInitDataVM& initData);
void ParseNestedTexts(records::EmergencyVM& emergency);
void ParseNestedTexts(records::FrindlyMatchInfo& match);

}  // namespace zelmora::backend
