#pragma once

#include <memory>

#include "backend/login/user_info.h"
#include "platform/ambient.h"

namespace zelmora::backend {

/// Holds the current session and keeps it between runs in the file "Phone": the length of a random key, the key, the
/// length of the data, and the record's JSON enciphered with `BlowFish`. Lengths are 32-bit little-endian.
class UserInfoHandler : public Ambient<UserInfoHandler> {
 public:
  [[nodiscard]] static UserInfoHandler& Instance() { return Current(); }

  /// Never none: the stored record, loaded on first use, or else an empty one.
  [[nodiscard]] std::shared_ptr<UserInfo> CurrentUserInfo();
  void SetCurrentUserInfo(std::shared_ptr<UserInfo> userInfo) { _currentUserInfo = std::move(userInfo); }
  /// Makes the record current and saves it.
  void UpdateUserInfo(std::shared_ptr<UserInfo> userInfo);

  /// A save that fails clears, so that the next start signs in afresh.
  void SaveUserInfo();
  /// A damaged file is deleted with a warning, and leaves an empty record.
  void FillUserInfo();
  /// Forgets the record and deletes the file.
  void Clear();

  [[nodiscard]] static QString GetPath();

 private:
  std::shared_ptr<UserInfo> _currentUserInfo;
};

}  // namespace zelmora::backend
