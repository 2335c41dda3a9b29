/*
 * Carries out file operations through std::filesystem and the shared file helpers, keeping nothing
 * between calls. The two existence checks answer false on an error, while listing, creating and
 * deleting use the throwing overloads.
 */
#include "foundation/system/file_system.h"

#include <fnmatch.h>

#include <algorithm>

#include "platform/core/files/file_io.h"
#include "platform/core/text/strings.h"

namespace tessary {

namespace fs = std::filesystem;

bool FileSystem::DirectoryExists(const Path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

void FileSystem::CreateDirectory(const Path& path) { fs::create_directories(path); }

std::vector<fs::path> FileSystem::GetFiles(const Path& path, std::string_view searchPattern,
                                           SearchOption searchOption) {
  // An opening bracket would start a character set in fnmatch, and "[[]" matches it literally:
  // "a[1]*" becomes "a[[]1]*" and finds "a[1].bin".
  const std::string pattern = ReplaceAll(searchPattern, "[", "[[]");
  std::vector<Path> files;
  for (fs::recursive_directory_iterator entry(path), end; entry != end; ++entry) {
    // Needed for each entry, because the increment resets the flag; a subdirectory is then stepped
    // over.
    if (searchOption == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
    if (entry->is_regular_file() && !IsTemporaryFile(*entry) &&
        fnmatch(pattern.c_str(), entry->path().filename().c_str(), FNM_NOESCAPE) == 0) {
      files.push_back(entry->path());
    }
  }
  // Directory iteration has no specified order, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::vector<fs::path> FileSystem::GetFiles(const Path& path) {
  return GetFiles(path, "*", SearchOption::TopDirectoryOnly);
}

bool FileSystem::FileExists(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

void FileSystem::FileDelete(const Path& path) { fs::remove(path); }

Bytes FileSystem::ReadAllBytesFromFile(const Path& path) { return ReadFileBytes(path); }

void FileSystem::WriteAllBytesToFile(const Path& path, ByteView bytes) {
  WriteFileAtomically(path, bytes);
}

}  // namespace tessary
