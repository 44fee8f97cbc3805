#include "backend/login/user_info_handler.h"

#include <QtEndian>

#include "backend/log.h"
#include "backend/login/blow_fish.h"
#include "platform/json/json.h"
#include "platform/random/random.h"
#include "platform/storage/data_folder.h"

namespace zelmora::backend {
namespace {

const QString RecordFile = u"Phone"_s;
constexpr qsizetype RecordKeySize = 32;
constexpr qsizetype LengthSize = sizeof(qint32);
/// A record is a few hundred bytes of enciphered JSON; the file never shrinks, so this leaves room for many
/// records of a hundred times that size.
constexpr qsizetype LargestRecordFileBytes = 64 * 1024;

QByteArray WithLength(const QByteArray& field) {
  QByteArray length(LengthSize, '\0');
  qToLittleEndian(static_cast<qint32>(field.size()), length.data());
  return length + field;
}

/// Takes one field and its length off the front of `rest`.
QByteArrayView TakeField(QByteArrayView& rest) {
  if (rest.size() < LengthSize) throw std::runtime_error("The file is cut short.");
  const qsizetype length = qFromLittleEndian<qint32>(rest.data());
  if (length < 0 || length > rest.size() - LengthSize) throw std::runtime_error("A length does not fit the file.");
  const auto field = rest.sliced(LengthSize, length);
  rest = rest.sliced(LengthSize + length);
  return field;
}

QByteArray EncodeRecord(const UserInfo& record) {
  const auto key = SecureRandom::Bytes(RecordKeySize);
  return WithLength(key) + WithLength(BlowFish(key).Crypt_ECB(ToJson(record), false));
}

UserInfo DecodeRecord(QByteArrayView file) {
  const BlowFish cipher(TakeField(file));
  return FromJson<std::optional<UserInfo>>(cipher.Crypt_ECB(TakeField(file), true)).value_or(UserInfo());
}

}  // namespace

std::shared_ptr<UserInfo> UserInfoHandler::CurrentUserInfo() {
  if (!_currentUserInfo) FillUserInfo();
  return _currentUserInfo;
}

void UserInfoHandler::UpdateUserInfo(std::shared_ptr<UserInfo> userInfo) {
  SetCurrentUserInfo(std::move(userInfo));
  SaveUserInfo();
}

void UserInfoHandler::SaveUserInfo() {
  const auto& folder = DataFolder::Current();
  auto content = EncodeRecord(*CurrentUserInfo());
  // The file never shrinks: the end of a longer earlier record stays, and readers ignore it.
  try {
    content += folder.Read(RecordFile, LargestRecordFileBytes).value_or(QByteArray()).mid(content.size());
  } catch (const DamagedFileError&) {
    // Replaced whole.
  }
  if (!folder.Write(RecordFile, content, FileAccess::OwnerOnly)) Clear();
}

void UserInfoHandler::FillUserInfo() {
  const auto& folder = DataFolder::Current();
  _currentUserInfo = std::make_shared<UserInfo>();
  if (!folder.Exists(RecordFile)) return;
  try {
    // A link, a pipe or a device in the file's place is as damaged as a cut file.
    *_currentUserInfo = DecodeRecord(folder.Read(RecordFile, LargestRecordFileBytes).value_or(QByteArray()));
  } catch (const std::exception& damage) {
    qCWarning(BackendLog, ">>>>>> Load data error: %s", damage.what());
    folder.Delete(RecordFile);
  }
}

void UserInfoHandler::Clear() {
  _currentUserInfo.reset();
  DataFolder::Current().Delete(RecordFile);
}

QString UserInfoHandler::GetPath() {
  return DataFolder::Current().PathOf(RecordFile);
}

}  // namespace zelmora::backend
