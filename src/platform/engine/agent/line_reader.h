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
  // Takes in what has come, without waiting and up to a whole line: enough to learn of the end
  // while a command runs, and no more, so that a writer who runs ahead is still held back.
  void Collect();
  // The input was closed and every line has been read.
  bool HasEnded() const { return _closed && _pending.empty(); }

 private:
  // One wait of up to `patience`, then one read; false if nothing came.
  bool ReadChunk(std::chrono::milliseconds patience);

  int _descriptor;
  std::string _pending;
  bool _closed = false;
};

}  // namespace tessary
