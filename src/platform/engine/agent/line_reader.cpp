/*
 * Gathers bytes in _pending and cuts lines from the front. Data that came with one line stays
 * there for the next call.
 */
#include "platform/engine/agent/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace tessary {

bool LineReader::ReadChunk(std::chrono::milliseconds patience) {
  pollfd watched{_descriptor, POLLIN, 0};
  if (poll(&watched, 1, static_cast<int>(patience.count())) <= 0) return false;
  std::array<char, 4096> chunk;
  const ssize_t count = read(_descriptor, chunk.data(), chunk.size());
  if (count > 0) {
    _pending.append(chunk.data(), static_cast<std::size_t>(count));
  } else {
    // A read of 0 bytes is the end of the input. An interrupted read is no end, and the caller may
    // try again.
    _closed = count == 0 || errno != EINTR;
  }
  return true;
}

std::optional<std::string> LineReader::Read(std::chrono::milliseconds patience) {
  std::size_t end = 0;
  while ((end = _pending.find('\n')) == std::string::npos && !_closed) {
    // Patience counts for each chunk anew, not for the whole line.
    if (!ReadChunk(patience)) return std::nullopt;
  }
  if (_pending.empty()) return std::nullopt;
  // After the end of input, a last line without a newline is still given: end is npos and substr
  // takes everything.
  std::string line = _pending.substr(0, end);
  _pending.erase(0, line.size() + 1);
  return line;
}

void LineReader::Collect() {
  while (!_closed && _pending.find('\n') == std::string::npos &&
         ReadChunk(std::chrono::milliseconds(0))) {
  }
}

}  // namespace tessary
