// Reads lines from a file descriptor without holding up the frame.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tessary {

class LineReader {
 public:
  explicit LineReader(int descriptor) : _descriptor(descriptor) {}

  // The next line, if a whole one is there within `patience`.
  std::optional<std::string> Read(std::chrono::milliseconds patience);
  // The input was closed and every line has been read.
  bool HasEnded() const { return _closed && _pending.empty(); }

 private:
  int _descriptor;
  std::string _pending;
  bool _closed = false;
};

}  // namespace tessary
