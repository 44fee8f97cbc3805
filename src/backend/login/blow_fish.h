#pragma once

#include <memory>

#include <QByteArray>

struct blowfish_ctx;

namespace zelmora::backend {

/// The cipher of the stored user record: Blowfish, with the two halves of every block exchanged before and after.
/// Stored files depend on that, on ECB and on the clear pad byte. The key lies in the same file, so this only keeps the
/// record from a casual glance; the file's permissions are what protect it.
class BlowFish {
 public:
  static constexpr qsizetype MaxKeySize = 56;

  /// Throws `std::invalid_argument` for an empty key or one that is too long.
  explicit BlowFish(QByteArrayView key);
  ~BlowFish();

  /// Enciphering pads with zeros to whole blocks and appends their count as one clear byte. Deciphering undoes that,
  /// and throws `std::invalid_argument` for a count that cannot be right.
  [[nodiscard]] QByteArray Crypt_ECB(QByteArrayView data, bool decrypt) const;

 private:
  [[nodiscard]] QByteArray CryptBlocks(QByteArrayView data, bool decrypt) const;

  std::unique_ptr<blowfish_ctx> _schedule;
};

}  // namespace zelmora::backend
