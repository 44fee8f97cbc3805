/*
 * Enciphers and deciphers byte strings of any length with Nettle's Blowfish in whole blocks.
 * `Crypt_ECB` handles the trailing pad count, and `CryptBlocks` does the padding, the exchange of
 * halves and the cipher itself in both directions. The key schedule is set up once in the
 * constructor and only read afterwards.
 */
#include "backend/login/blow_fish.h"

#include <algorithm>
#include <stdexcept>

#include <nettle/blowfish.h>

namespace zelmora::backend {
namespace {

constexpr qsizetype BlockSize = BLOWFISH_BLOCK_SIZE;

qsizetype PaddingFor(qsizetype size) {
  // With blocks of 8, 13 bytes need 3 more; for 16 the outer remainder turns 8 into 0, so no empty
  // block is added.
  return (BlockSize - size % BlockSize) % BlockSize;
}

void ExchangeHalves(QByteArray& blocks) {
  // The loop ends only on an exact hit of `end()`, so the size must be a multiple of the block
  // size.
  for (auto block = blocks.begin(); block != blocks.end(); block += BlockSize) {
    std::swap_ranges(block, block + BlockSize / 2, block + BlockSize / 2);
  }
}

}  // namespace

BlowFish::BlowFish(QByteArrayView key) : _schedule(std::make_unique<blowfish_ctx>()) {
  if (key.isEmpty()) throw std::invalid_argument("The key is empty.");
  if (key.size() > MaxKeySize) throw std::invalid_argument("Key too long. 56 bytes required.");
  // The result only reports a weak key, which is set up like any other.
  blowfish_set_key(_schedule.get(), static_cast<std::size_t>(key.size()), reinterpret_cast<const uint8_t*>(key.data()));
}

BlowFish::~BlowFish() = default;

QByteArray BlowFish::Crypt_ECB(QByteArrayView data, bool decrypt) const {
  // 13 bytes become 16 enciphered ones and a final 3, 17 in all.
  if (!decrypt) return CryptBlocks(data, false).append(static_cast<char>(PaddingFor(data.size())));

  if (data.isEmpty()) throw std::invalid_argument("The pad count is missing.");
  const qsizetype padCount = static_cast<unsigned char>(data.back());
  // The count byte is part of `data.size()`, so a count that passes never exceeds the bytes left
  // to chop.
  if (padCount >= BlockSize || padCount >= data.size()) throw std::invalid_argument("The pad count is too large.");
  return CryptBlocks(data.chopped(1), true).chopped(padCount);
}

QByteArray BlowFish::CryptBlocks(QByteArrayView data, bool decrypt) const {
  // A copy, so that working in place leaves the caller's bytes alone.
  auto blocks = data.toByteArray().append(PaddingFor(data.size()), '\0');
  ExchangeHalves(blocks);
  auto* bytes = reinterpret_cast<uint8_t*>(blocks.data());
  (decrypt ? blowfish_decrypt : blowfish_encrypt)(_schedule.get(), static_cast<std::size_t>(blocks.size()), bytes,
                                                  bytes);
  ExchangeHalves(blocks);
  return blocks;
}

}  // namespace zelmora::backend
