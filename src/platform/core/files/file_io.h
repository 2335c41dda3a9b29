// Whole files, read at once and replaced in one step. Failures throw
// std::filesystem::filesystem_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/text/bytes.h"

namespace tessary {

Bytes ReadFileBytes(const std::filesystem::path& path);
std::string ReadFileText(const std::filesystem::path& path);

// Writes a temporary file beside `path`, flushes it to the disk and renames it, so that a crash
// or a full disk leaves the old content whole. Only its owner can read the file.
void WriteFileAtomically(const std::filesystem::path& path, ByteView content);
inline void WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
  WriteFileAtomically(path, AsBytes(text));
}

// Whether this is the leftover of a write that a crash interrupted.
bool IsTemporaryFile(const std::filesystem::path& path);

// Makes any text the name of one file directly in a directory: separators, NUL, "%" and the names
// "." and ".." are escaped as %XX, which UnescapeUrl undoes. The empty name is refused.
std::string EscapeFileName(std::string_view name);

}  // namespace tessary
