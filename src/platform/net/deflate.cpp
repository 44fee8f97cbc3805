/*
 * Compresses and inflates buffers in memory through zlib. Both functions read the caller's bytes
 * in place, and a scope guard frees zlib's state on each way out once initialization has
 * succeeded.
 */
#include "platform/net/deflate.h"

#include <array>
#include <new>

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

namespace zelmora::platform {
namespace {

// Negative window bits make zlib leave out header and checksum; both directions must agree on
// this.
constexpr int RawWindowBits = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;

z_stream StreamOver(QByteArrayView input) {
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

}  // namespace

QByteArray Deflate(QByteArrayView bytes) {
  z_stream codec = StreamOver(bytes);
  if (deflateInit2(&codec, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
  const auto release = qScopeGuard([&codec] { deflateEnd(&codec); });

  // The bound depends on the settings, so it is asked for after initialization.
  QByteArray output(static_cast<qsizetype>(deflateBound(&codec, codec.avail_in)), Qt::Uninitialized);
  codec.next_out = reinterpret_cast<Bytef*>(output.data());
  codec.avail_out = static_cast<uInt>(output.size());
  deflate(&codec, Z_FINISH);  // Cannot fall short: the output has room for the worst case.
  output.truncate(static_cast<qsizetype>(codec.total_out));
  return output;
}

std::optional<QByteArray> Inflate(QByteArrayView stream, qsizetype maxSize) {
  z_stream codec = StreamOver(stream);
  if (inflateInit2(&codec, RawWindowBits) != Z_OK) throw std::bad_alloc();
  const auto release = qScopeGuard([&codec] { inflateEnd(&codec); });

  QByteArray output;
  std::array<char, 16 * 1024> chunk;
  int status = Z_OK;
  while (status == Z_OK) {
    codec.next_out = reinterpret_cast<Bytef*>(chunk.data());
    codec.avail_out = chunk.size();
    status = inflate(&codec, Z_NO_FLUSH);
    // Checked before appending, so the output never exceeds the limit; at most one chunk is
    // inflated in vain.
    if (static_cast<qsizetype>(codec.total_out) > maxSize) return std::nullopt;
    output.append(chunk.data(), static_cast<qsizetype>(chunk.size() - codec.avail_out));
  }
  // Input cut short ends the loop as well: zlib reports a buffer error once it can make no
  // progress.
  if (status != Z_STREAM_END) return std::nullopt;
  return output;
}

}  // namespace zelmora::platform
