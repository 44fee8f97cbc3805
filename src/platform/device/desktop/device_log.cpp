#include "platform/device/desktop/device_log.h"

#include <array>

#include "platform/storage/data_folder.h"

namespace zelmora::platform {
namespace {

constexpr std::size_t RememberedCalls = 2000;
constexpr std::array ServiceNames{"urls",  "sharing",     "display",  "notifications", "analytics",
                                  "cloud", "attribution", "recorder", "billing",       "ads"};

}  // namespace

DeviceLog::DeviceLog(const QString& path) : _file(path) {
  // Made anew, so that a link planted in its place is replaced rather than written through.
  RemovePlainFile(path);
  _file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

bool DeviceLog::Record(DeviceService service, const QString& call) {
  if (IsFailing(service)) return false;
  _latest.emplace_back(service, call);
  if (_latest.size() > RememberedCalls) _latest.pop_front();
  if (_file.isOpen()) {
    // A shared text carries a room or referral code, which stays off the disk.
    const QByteArray line = service == DeviceService::Sharing ? "a text" : call.simplified().toUtf8();
    _file.write(QByteArray(ServiceNames.at(static_cast<std::size_t>(service))) + ": " + line + '\n');
  }
  return true;
}

QStringList DeviceLog::Calls(DeviceService service) const {
  QStringList calls;
  for (const auto& [caller, call] : _latest) {
    if (caller == service) calls.append(call);
  }
  return calls;
}

void DeviceLog::SetFailing(DeviceService service, bool failing) {
  if (failing) {
    _failing.insert(service);
  } else {
    _failing.erase(service);
  }
}

}  // namespace zelmora::platform
