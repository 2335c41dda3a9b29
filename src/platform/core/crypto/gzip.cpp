#include "platform/core/crypto/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

namespace tessary {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

Bytes Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, ByteView input,
           size_t maxSize) {
  if (input.size() > std::numeric_limits<uInt>::max()) throw GzipError("The data is too long.");
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());

  Bytes output;
  std::array<uint8_t, 16384> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    if (status != Z_OK && status != Z_STREAM_END) throw GzipError("The gzip data is damaged.");
    if (stream.total_out > maxSize)
      throw GzipTooLarge("The gzip data unpacks to more than is allowed.");
    output.insert(output.end(), chunk.data(), stream.next_out);
  }
  return output;
}

}  // namespace

Bytes GzipCompress(ByteView data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw GzipError("The compressor could not start.");
  }
  const StreamCloser closer(&stream, deflateEnd);
  return Pump(stream, deflate, Z_FINISH, data, std::numeric_limits<size_t>::max());
}

Bytes GzipDecompress(ByteView member, size_t maxSize) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
    throw GzipError("The decompressor could not start.");
  const StreamCloser closer(&stream, inflateEnd);
  return Pump(stream, inflate, Z_NO_FLUSH, member, maxSize);
}

}  // namespace tessary
