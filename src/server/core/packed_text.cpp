/*
 * Packs a fixed head when a PackedText is built, and for each call of Then packs only the tail and
 * joins the two. Both go through Deflate, which leaves the head's stream open and closes the
 * tail's. Then wraps the joined blocks in a gzip header and trailer of its own. It changes no
 * member, so the kept head serves call after call.
 */
#include "server/core/packed_text.h"

#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace tessary::server {
namespace {

// Negative window bits ask zlib for bare blocks, without a header or checksum that would land in
// the middle of the joined stream.
constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
// What each answer adds is short: a small window packs it as well, and costs little to set up.
constexpr int kSmallRawWindowBits = -9;
constexpr int kSmallMemoryLevel = 1;

// Raw deflate blocks of `text`: flushed so that more blocks may follow, or ending the stream.
Bytes Deflate(std::string_view text, bool last) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED,
                   last ? kSmallRawWindowBits : kRawWindowBits,
                   last ? kSmallMemoryLevel : kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("The compressor could not start");
  }
  const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, deflateEnd);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  Bytes out;
  std::array<std::uint8_t, 16384> chunk;
  const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
  // A full chunk may mean that more output waits, so the loop ends at the first one with room
  // left: 40000 bytes take rounds of 16384, 16384 and 7232.
  do {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    const int status = deflate(&stream, flush);
    if (status == Z_STREAM_ERROR) throw std::runtime_error("The compressor failed");
    out.insert(out.end(), chunk.data(), stream.next_out);
  } while (stream.avail_out == 0);
  return out;
}

void AppendLittleEndian(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

PackedText::PackedText(std::string_view text)
    : _deflated(Deflate(text, false)),
      _crc(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()))),
      _size(text.size()) {}

Bytes PackedText::Then(std::string_view rest) const {
  static constexpr std::uint8_t kHeader[] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 0xff};
  Bytes out(std::begin(kHeader), std::end(kHeader));
  out.insert(out.end(), _deflated.begin(), _deflated.end());
  // An empty `rest` is packed too, since only the tail brings the last block that ends the stream.
  const Bytes tail = Deflate(rest, true);
  out.insert(out.end(), tail.begin(), tail.end());
  const unsigned long restCrc =
      crc32(0, reinterpret_cast<const Bytef*>(rest.data()), static_cast<uInt>(rest.size()));
  // The checksum of the whole follows from both parts' checksums and the tail's length, so the
  // head is not read again.
  AppendLittleEndian(out, static_cast<std::uint32_t>(
                              crc32_combine(_crc, restCrc, static_cast<z_off_t>(rest.size()))));
  AppendLittleEndian(out, static_cast<std::uint32_t>(_size + rest.size()));
  return out;
}

}  // namespace tessary::server
