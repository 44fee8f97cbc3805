#pragma once

#include <QString>

/// Records the first run of a new player, on devices that can afford it.
namespace zelmora::session::SessionRecordingHandler {

bool IsReadyToRecord();
void StartRecordingNewUsers(const QString& userId);

}  // namespace zelmora::session::SessionRecordingHandler
