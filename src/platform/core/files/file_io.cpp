/*
 * Reads and replaces whole files through POSIX calls. Descriptor closes the file on every way out,
 * exceptions included, and errno carries the cause of a failure from the system call to
 * ThrowLastError.
 */
#include "platform/core/files/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tessary {
namespace {

namespace fs = std::filesystem;

// No escaped name begins like this, so no record can be mistaken for a temporary file.
constexpr std::string_view kTemporaryPrefix = "%tmp-";

// Reads errno before building the exception can change it; callers must arrive with the failed
// call's value intact.
[[noreturn]] void ThrowLastError(const char* action, const fs::path& path) {
  const std::error_code error(errno, std::generic_category());
  throw fs::filesystem_error(action, path, error);
}

class Descriptor {
 public:
  explicit Descriptor(int number) : Number(number) {}
  ~Descriptor() {
    if (Number >= 0) close(Number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  const int Number;
};

bool WriteAll(const Descriptor& file, ByteView content) {
  while (!content.empty()) {
    const ssize_t written = write(file.Number, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may take only part of the bytes: if 4 of 10 were taken, the last 6 go next. One
    // interrupted by a signal (EINTR) is simply tried again.
    if (written > 0) content = content.subspan(static_cast<size_t>(written));
  }
  return true;
}

template <class Buffer>
Buffer ReadWhole(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Number < 0) ThrowLastError("cannot open", path);
  Buffer content;
  std::array<typename Buffer::value_type, 16384> chunk;
  // Zero is the end of the file and ends the loop; -1 with EINTR repeats the read.
  while (const ssize_t size = read(file.Number, chunk.data(), chunk.size())) {
    if (size < 0 && errno != EINTR) ThrowLastError("cannot read", path);
    if (size > 0) content.insert(content.end(), chunk.data(), chunk.data() + size);
  }
  return content;
}

}  // namespace

Bytes ReadFileBytes(const fs::path& path) { return ReadWhole<Bytes>(path); }
std::string ReadFileText(const fs::path& path) { return ReadWhole<std::string>(path); }

void WriteFileAtomically(const fs::path& path, ByteView content) {
  // It lies in the target's folder because a rename cannot cross file systems. mkostemp overwrites
  // the six X's in place, so this string then holds the real name.
  std::string temporary = (path.parent_path() / kTemporaryPrefix).string() + "XXXXXX";
  const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (file.Number < 0) ThrowLastError("cannot write", path);
  // The flush must come before the rename, or a crash could leave the final name on content that
  // never reached the disk.
  if (WriteAll(file, content) && fdatasync(file.Number) == 0 &&
      std::rename(temporary.c_str(), path.c_str()) == 0) {
    return;
  }
  // Closing up with unlink may change errno, so the cause is put aside for the exception.
  const int cause = errno;
  unlink(temporary.c_str());
  errno = cause;
  ThrowLastError("cannot write", path);
}

bool IsTemporaryFile(const fs::path& path) {
  return path.filename().string().starts_with(kTemporaryPrefix);
}

std::string EscapeFileName(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("A file needs a name.");
  const bool namesDirectory = name == "." || name == "..";
  std::string escaped;
  for (const char& c : name) {
    // For example, "a/b%" becomes "a%2Fb%25" and ".." becomes "%2E%2E". Escaping "%" itself keeps
    // the result reversible.
    if (namesDirectory || c == '/' || c == '\\' || c == '\0' || c == '%') {
      escaped += '%' + ToHex(AsBytes({&c, 1}), HexCase::Upper);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace tessary
