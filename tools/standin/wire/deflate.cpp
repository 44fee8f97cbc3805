/*
 * Packs one text into a raw DEFLATE stream and unpacks such a stream under a size limit, using a
 * fresh zlib state for each message, so no message depends on an earlier one.
 */
#include "standin/wire/deflate.h"

#include <array>
#include <new>

#include <zlib.h>

namespace zelmora::standin {

namespace {

// Negative window bits tell zlib to write and expect no header or checksum.
constexpr int RawWindowBits = -15;
constexpr int DefaultMemoryLevel = 8;
constexpr std::size_t MostInflatedBytes = 1 << 20;

z_stream StreamOver(std::string_view input) {
  z_stream stream{};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

}  // namespace

std::string DeflateMessage(std::string_view text) {
  auto stream = StreamOver(text);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
  // `deflateBound` covers the worst case, so a single `Z_FINISH` call completes the stream.
  std::string bytes(deflateBound(&stream, text.size()), '\0');
  stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_out = static_cast<uInt>(bytes.size());
  deflate(&stream, Z_FINISH);
  bytes.resize(stream.total_out);
  deflateEnd(&stream);
  return bytes;
}

std::optional<std::string> InflateMessage(std::string_view bytes) {
  auto stream = StreamOver(bytes);
  if (inflateInit2(&stream, RawWindowBits) != Z_OK) throw std::bad_alloc();
  std::string text;
  std::array<char, 4096> chunk{};
  int status = Z_OK;
  while (status == Z_OK && text.size() <= MostInflatedBytes) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    text.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  // Truncated or corrupt input, and output stopped by the limit, end without `Z_STREAM_END`.
  // Leftover input means bytes follow the stream.
  if (status != Z_STREAM_END || stream.avail_in != 0) return std::nullopt;
  return text;
}

}  // namespace zelmora::standin
