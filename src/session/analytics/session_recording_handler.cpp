/*
 * Decides whether the device may record a session and, if so, starts the recorder and tags the
 * recording with the user's id. Whether the user is new is up to the caller, as nothing here
 * checks it.
 */
#include "session/analytics/session_recording_handler.h"

#include "core/config/settings.h"
#include "core/log/logger.h"
#include "platform/device/device.h"
#include "platform/json/json.h"
#include "platform/text/format.h"

namespace zelmora::session::SessionRecordingHandler {

bool IsReadyToRecord() {
  constexpr int LeastMegabytes = 4000;
  constexpr int LeastMegahertz = 2000;
  const DeviceInfo& info = Device::Current().Info();
  core::Logger::Log(Format(u"Memory {0} MB, processor {1} MHz", info.MemoryMegabytes, info.ProcessorMegahertz));
  // Both limits are inclusive: 4000 MB with 2000 MHz passes, 3999 MB doesn't. Weak devices leave
  // here, so they never log the missing key as an error.
  if (info.MemoryMegabytes < LeastMegabytes || info.ProcessorMegahertz < LeastMegahertz) return false;
  if (core::Settings::Current().recordingProjectKey.isEmpty()) {
    core::Logger::LogError(u"The recording service has no project key."_s);
    return false;
  }
  return !Device::Current().SessionRecorder().IsRecording();
}

void StartRecordingNewUsers(const QString& userId) {
  if (!IsReadyToRecord()) return;
  const auto& settings = core::Settings::Current();
  ISessionRecorder& recorder = Device::Current().SessionRecorder();
  recorder.StartRecording(settings.recordingProjectKey, settings.recordingFrameRate);
  recorder.TrackEvent(u"Userprofile"_s, ToJsonText(JsonObject().Add("UserId", userId)));
}

}  // namespace zelmora::session::SessionRecordingHandler
